#pragma once

#include <string>

// A lock that only one process of the user's session can hold. The kernel
// releases it when the holding process dies, however it dies, so a crash or a
// SIGKILL never leaves the program unable to start again.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock; false when another one
    // does, or when the lock file cannot be made (then Problem says why).
    bool Acquire();
    // Why the lock file could not be made or locked, in the system's words;
    // empty when the last Acquire failed because another process holds it.
    const std::string& Problem() const { return problem_; }
    void Release();
    const std::string& FilePath() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    std::string problem_;
};
