/*
 * Turns one stat of a path into a FileStamp; any stat failure gives the default stamp, whose
 * Exists is false.
 */
#include "platform/linux/FileStamp.h"

#include <sys/stat.h>

FileStamp StampOf(const std::string& path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    constexpr int64_t NsPerSecond = 1000000000;
    // Seconds and nanoseconds join into one count: 2 s and 5 ns give 2000000005.
    return {true,
            static_cast<uint64_t>(info.st_dev),
            static_cast<uint64_t>(info.st_ino),
            static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * NsPerSecond + info.st_mtim.tv_nsec,
            static_cast<int64_t>(info.st_ctim.tv_sec) * NsPerSecond + info.st_ctim.tv_nsec};
}
