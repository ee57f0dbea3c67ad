#include "platform/InstanceLock.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const std::string& name)
{
    // The name is ours, but keep it a plain file name whatever it holds.
    std::string safe = name;
    std::replace(safe.begin(), safe.end(), '/', '_');
    path_ = Paths::RuntimeFolder() + "/" + safe + ".lock";
}

InstanceLock::~InstanceLock()
{
    Release();
}

bool InstanceLock::Acquire()
{
    if (fd_ >= 0)
        return true;
    problem_.clear();
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem_ = std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only a lock someone holds means another instance runs.
        if (errno != EWOULDBLOCK)
            problem_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::Release()
{
    if (fd_ < 0)
        return;
    // The file stays: removing it would let a third process lock a new inode
    // while a second one still holds the old.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
