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

    // True when this process now holds the lock; false when another one does
    // or the lock file cannot be made (both count as "already running").
    bool Acquire();
    void Release();
    const std::string& FilePath() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};
