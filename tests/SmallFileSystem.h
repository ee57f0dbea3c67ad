#pragma once

#include <QString>

// A file system of 64 KiB of its own (tmpfs) on a folder of the test's, and
// a full disk on demand: Fill takes what is left, so the next write of any
// size fails as on a full disk. Mounting needs root, as the tests run in CI;
// elsewhere Mounted() is false and the check is skipped. The file system
// goes with the object.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const QString& Folder() const { return folder_; }
    // Takes every free block with a file of its own; true once none is left.
    bool Fill();

private:
    QString folder_;
    bool mounted_ = false;
};
