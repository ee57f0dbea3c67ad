/*
 * Mounts a 64 KiB tmpfs on the folder and fills it on request by appending to one hidden file
 * until the kernel reports that no space is left.
 */
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(const QString& folder) : folder_(folder)
{
    QDir().mkpath(folder);
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       "size=64k,mode=0755") == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // The unmount is detached, so it goes ahead even while a test still holds a file open there.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallFileSystem::Fill()
{
    const QByteArray path = QFile::encodeName(folder_ + "/.filler");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(512, 'f');
    int error = 0;
    for (;;) {
        if (::write(fd, block.constData(), std::size_t(block.size())) < 0) {
            error = errno;
            // Interrupted writes are retried; any other error ends the loop, and only ENOSPC
            // counts as full.
            if (error != EINTR)
                break;
        }
    }
    ::close(fd);
    return error == ENOSPC;
}
