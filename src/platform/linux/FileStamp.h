#pragma once

#include <cstdint>
#include <string>

// What one stat tells of whether a file was changed since it was last looked
// at: where it lives (a file replaced by a rename is another inode), its size
// and its change times. Equal stamps are taken as the same content.
struct FileStamp {
    bool Exists = false;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedNs = 0;
    int64_t ChangedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path (symbolic links followed); Exists is false
// when nothing is there.
FileStamp StampOf(const std::string& path);
