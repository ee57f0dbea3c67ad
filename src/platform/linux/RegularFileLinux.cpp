#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What a name stands for, symbolic links followed.
enum class Kind { Missing, Regular, Folder, Fifo, Device, Socket, Other };

std::string SystemReason(int error)
{
    return std::strerror(error);
}

Kind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::Other;
}

Kind KindOf(const std::string& path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return Kind::Missing;
    return KindOfMode(info.st_mode);
}

// "is a folder, not a file" and the like; empty for Regular and Missing.
std::string Refusal(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
    case Kind::Regular:
        return {};
    case Kind::Folder:
        return "is a folder, not a file";
    case Kind::Fifo:
        return "is a FIFO (named pipe), not a file";
    case Kind::Device:
        return "is a device, not a file";
    case Kind::Socket:
        return "is a socket, not a file";
    case Kind::Other:
        break;
    }
    return "is not a regular file";
}

// Closes the descriptor however the function that holds it is left.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and tells whether the close succeeded (on some file systems
    // a failed write shows only here).
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAllAt(int fd, std::string_view bytes, int& error)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

// Reads from the current position on; at most limit bytes are kept, and
// one more tells that there was more.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes, int& error)
{
    bytes.clear();
    char buffer[64 * 1024];
    while (bytes.size() <= limit) {
        const std::size_t want = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, std::size_t(n));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a name finally stands for: symbolic links are followed to their
// target, which need not exist yet.
bool ResolveLinks(const std::string& path, std::string& target, int& error)
{
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info = {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
        if (n < 0) {
            error = errno;
            return false;
        }
        const std::string link(buffer, std::size_t(n));
        target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
    }
    error = ELOOP;
    return false;
}

// A new file beside target, made with the mode a new file gets (the umask
// applies), or -1 with errno set.
int MakeTemporaryBeside(const std::string& target, std::string& name)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device seed;
    std::mt19937 random(seed());
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "." + base + ".";
        for (int i = 0; i < 6; ++i)
            name += Letters[random() % (sizeof Letters - 1)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

enum class RenameOutcome { Done, Failed, FolderTakesNoFile };

// Writes bytes to the open temporary file, has them reach the disk and
// renames it to target; on any failure the temporary file is removed and the
// system's reason given, so target is either the old file or the new whole.
bool WriteAndRename(Descriptor& file, const std::string& temporary, const std::string& target,
                    std::string_view bytes, std::string& reason)
{
    int error = 0;
    bool written = WriteAllAt(file.Get(), bytes, error);
    if (written && ::fsync(file.Get()) != 0) {
        error = errno;
        written = false;
    }
    if (!file.Close() && written) {
        error = errno;
        written = false;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        reason = SystemReason(error);
    }
    return written;
}

// The temporary file gets the old file's group and mode before it takes
// the name; where it cannot (a group the user is no member of), the
// rename would change the file, so the caller writes in place instead.
RenameOutcome ReplaceByRename(const std::string& target, const struct stat* old, std::string_view bytes,
                              std::string& reason)
{
    std::string temporary;
    Descriptor file(MakeTemporaryBeside(target, temporary));
    if (file.Get() < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            if (old)
                return RenameOutcome::FolderTakesNoFile;
        reason = SystemReason(error);
        return RenameOutcome::Failed;
    }
    if (old) {
        struct stat made = {};
        if (::fstat(file.Get(), &made) != 0 ||
            (made.st_gid != old->st_gid && ::fchown(file.Get(), uid_t(-1), old->st_gid) != 0) ||
            ::fchmod(file.Get(), old->st_mode & 07777) != 0) {
            file.Close();
            ::unlink(temporary.c_str());
            return RenameOutcome::FolderTakesNoFile;
        }
    }
    return WriteAndRename(file, temporary, target, bytes, reason) ? RenameOutcome::Done
                                                                  : RenameOutcome::Failed;
}

bool WriteFromStart(int fd, std::string_view bytes, int& error)
{
    if (!WriteAllAt(fd, bytes, error))
        return false;
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

bool ReplaceInPlace(const std::string& target, const struct stat& old, std::string_view bytes,
                    std::string& reason)
{
    // Read and write: opening must not truncate, and the old content is kept
    // to be written back if the new one does not fit.
    Descriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat opened = {};
    if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    // Something else took the name since it was looked at.
    if (opened.st_dev != old.st_dev || opened.st_ino != old.st_ino || !S_ISREG(opened.st_mode)) {
        reason = Refusal(KindOfMode(opened.st_mode));
        if (reason.empty())
            reason = "was replaced while it was being written";
        return false;
    }
    std::string previous;
    int error = 0;
    // The old content is held to be written back; a file larger than can be
    // held is left as it is rather than risked with a part of it kept.
    constexpr std::size_t HeldBytesAtMost = std::size_t(1) << 31;
    if (!ReadUpTo(file.Get(), HeldBytesAtMost, previous, error)) {
        reason = SystemReason(error);
        return false;
    }
    if (previous.size() > HeldBytesAtMost) {
        reason = "is too large to be written over in place";
        return false;
    }
    if (WriteFromStart(file.Get(), bytes, error))
        return true;
    reason = SystemReason(error);
    int ignored = 0;
    WriteFromStart(file.Get(), previous, ignored);
    return false;
}
} // namespace

RegularFile::ReadResult RegularFile::Read(const std::string& path, std::size_t maxBytes, std::string& bytes,
                                          std::string& reason)
{
    const auto refuse = [&](Kind kind) {
        reason = Refusal(kind);
        return ReadResult::Refused;
    };
    if (const Kind kind = KindOf(path); kind != Kind::Regular && kind != Kind::Missing)
        return refuse(kind);
    // Without waiting: a FIFO that took the name since the look would
    // otherwise block the open until a writer comes.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info = {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        reason = SystemReason(errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode))
        return refuse(KindOfMode(info.st_mode));
    int error = 0;
    if (!ReadUpTo(file.Get(), maxBytes, bytes, error)) {
        reason = SystemReason(error);
        return ReadResult::Failed;
    }
    if (bytes.size() > maxBytes)
        return ReadResult::TooLarge;
    return ReadResult::Read;
}

bool RegularFile::Reachable(const std::string& path, std::string& reason)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) == 0 || errno == ENOENT)
        return true;
    reason = SystemReason(errno);
    return false;
}

bool RegularFile::MayWrite(const std::string& path, std::string& reason)
{
    reason = Refusal(KindOf(path));
    return reason.empty();
}

bool RegularFile::Replace(const std::string& path, std::string_view bytes, std::string& reason)
{
    std::string target;
    int error = 0;
    if (!ResolveLinks(path, target, error)) {
        reason = SystemReason(error);
        return false;
    }
    struct stat old = {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        reason = Refusal(KindOfMode(old.st_mode));
        return false;
    }
    // A file the user made read-only stays as it is, though a rename could
    // put another in its place.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        reason = "is not writable";
        return false;
    }
    // A rename gives the file a new owner and cuts it off from its other
    // names, so only the user's own file with one name is renamed over.
    const bool renameKeepsEverything = !exists || (old.st_uid == ::geteuid() && old.st_nlink == 1);
    if (renameKeepsEverything) {
        switch (ReplaceByRename(target, exists ? &old : nullptr, bytes, reason)) {
        case RenameOutcome::Done:
            return true;
        case RenameOutcome::Failed:
            return false;
        case RenameOutcome::FolderTakesNoFile:
            break;
        }
    }
    return ReplaceInPlace(target, old, bytes, reason);
}

bool RegularFile::WritePrivate(const std::string& path, std::string_view bytes, std::string& reason)
{
    std::string temporary;
    Descriptor file(MakeTemporaryBeside(path, temporary));
    if (file.Get() < 0) {
        reason = SystemReason(errno);
        return false;
    }
    // Closed to others before the first byte arrives.
    if (::fchmod(file.Get(), 0600) != 0) {
        reason = SystemReason(errno);
        file.Close();
        ::unlink(temporary.c_str());
        return false;
    }
    if (!WriteAndRename(file, temporary, path, bytes, reason))
        return false;
    // The new name itself must survive a power cut, not only the bytes.
    Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
    return true;
}

RegularFile::Privacy RegularFile::CheckPrivate(const std::string& path, std::string& reason)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0) {
        reason = SystemReason(errno);
        return Privacy::Unusable;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = Refusal(KindOfMode(info.st_mode));
        return Privacy::Unusable;
    }
    return (info.st_mode & 077) != 0 ? Privacy::OpenToOthers : Privacy::Private;
}
