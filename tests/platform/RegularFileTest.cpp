// Only regular files are read and written, and a written file stays the
// file it was: its owner, group, mode and links.
#include "platform/RegularFile.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A socket bound to a name in the folder, as a program's local endpoint is.
bool MakeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string name = Local(path);
    if (fd < 0 || name.size() >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

struct ReadRow {
    std::string name;
    // Makes what the path names; false when this machine cannot.
    std::function<bool(const QString& path)> make;
    RegularFile::ReadResult result;
    const char* reason; // part of the reason given
    TQ5_ROW_PRINTS_ITS_NAME(ReadRow)
};

class ReadKinds : public testing::TestWithParam<ReadRow> {};

// Every read is answered at once: nothing here may wait for a writer or
// read on without end.
TEST_P(ReadKinds, OnlyARegularFileIsRead)
{
    const ReadRow& row = GetParam();
    const QString path = TestEnvironment::NewFolder("kinds") + "/recording.txt";
    if (!row.make(path))
        GTEST_SKIP() << "cannot make it here";
    std::string bytes = "left over";
    std::string reason;
    const RegularFile::ReadResult result = RegularFile::Read(Local(path), 16, bytes, reason);
    EXPECT_EQ(int(result), int(row.result)) << reason;
    EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    if (result == RegularFile::ReadResult::Read) {
        EXPECT_EQ(bytes, "ZE\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadKinds,
    testing::Values(ReadRow{"RegularFile",
                            [](const QString& path) {
                                TestFiles::Write(path, "ZE\n");
                                return true;
                            },
                            RegularFile::ReadResult::Read, ""},
                    ReadRow{"LinkToARegularFile",
                            [](const QString& path) {
                                TestFiles::Write(path + ".real", "ZE\n");
                                return QFile::link(path + ".real", path);
                            },
                            RegularFile::ReadResult::Read, ""},
                    ReadRow{"Missing", [](const QString&) { return true; }, RegularFile::ReadResult::Failed,
                            "No such file"},
                    ReadRow{"Folder", [](const QString& path) { return QDir().mkpath(path); },
                            RegularFile::ReadResult::Refused, "is a folder"},
                    ReadRow{"FifoWithoutWriter",
                            [](const QString& path) { return ::mkfifo(Local(path).c_str(), 0600) == 0; },
                            RegularFile::ReadResult::Refused, "is a FIFO"},
                    ReadRow{"EndlessDevice",
                            [](const QString& path) { return QFile::link("/dev/zero", path); },
                            RegularFile::ReadResult::Refused, "is a device"},
                    ReadRow{"Socket", MakeSocket, RegularFile::ReadResult::Refused, "is a socket"},
                    // One byte more than the limit is enough to refuse.
                    ReadRow{"LargerThanTheLimit",
                            [](const QString& path) {
                                TestFiles::Write(path, QByteArray(17, 'x'));
                                return true;
                            },
                            RegularFile::ReadResult::TooLarge, ""},
                    // A file whose size says 0 holds more than the limit: what counts is
                    // what the read brings.
                    ReadRow{"SizeClaimsLessThanItHolds",
                            [](const QString& path) { return QFile::link("/proc/self/mountinfo", path); },
                            RegularFile::ReadResult::TooLarge, ""}),
    RowName());

TEST(RegularFile, AFileGrowingUnderTheReadStopsAtTheLimit)
{
    // The kernel's own list of mappings grows with every page read here;
    // what stands for a log that is still being written.
    std::string bytes, reason;
    EXPECT_EQ(int(RegularFile::Read("/proc/self/maps", 1024, bytes, reason)),
              int(RegularFile::ReadResult::TooLarge));
    EXPECT_EQ(bytes.size(), 1025u);
}

struct OutputRow {
    std::string name;
    std::function<bool(const QString& path)> make;
    const char* reason;
    TQ5_ROW_PRINTS_ITS_NAME(OutputRow)
};

class RefusedOutput : public testing::TestWithParam<OutputRow> {};

// A name that stands for something other than a file is never written to,
// neither through it nor by putting a file in its place.
TEST_P(RefusedOutput, LeavesTheNodeAsItWas)
{
    const OutputRow& row = GetParam();
    const QString path = TestEnvironment::NewFolder("outputs") + "/out.png";
    if (!row.make(path))
        GTEST_SKIP() << "cannot make it here (mknod needs root)";
    struct stat before = {};
    ASSERT_EQ(::lstat(Local(path).c_str(), &before), 0);
    std::string reason;
    EXPECT_FALSE(RegularFile::MayWrite(Local(path), reason));
    EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    EXPECT_FALSE(RegularFile::Replace(Local(path), "picture", reason));
    EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    struct stat after = {};
    ASSERT_EQ(::lstat(Local(path).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    // Nothing was put beside it either.
    const QStringList entries =
        QDir(QFileInfo(path).path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(entries.size(), row.name == "LinkToADevice" ? 2 : 1) << entries.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, RefusedOutput,
    testing::Values(
        OutputRow{"Fifo", [](const QString& path) { return ::mkfifo(Local(path).c_str(), 0600) == 0; },
                  "is a FIFO"},
        // The node of /dev/full, made in the test's own folder.
        OutputRow{"DeviceNode",
                  [](const QString& path) {
                      return ::mknod(Local(path).c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
                  },
                  "is a device"},
        OutputRow{"LinkToADevice",
                  [](const QString& path) {
                      return ::mknod(Local(path + ".node").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 &&
                             QFile::link(path + ".node", path);
                  },
                  "is a device"},
        OutputRow{"Socket", MakeSocket, "is a socket"},
        OutputRow{"Folder", [](const QString& path) { return QDir().mkpath(path); }, "is a folder"}),
    RowName());

// How a file stands on disk: what a save must not change.
struct Standing {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    ino_t inode = 0;
    bool operator==(const Standing&) const = default;
};

Standing StandingOf(const QString& path)
{
    struct stat info = {};
    ::stat(Local(path).c_str(), &info);
    return {info.st_uid, info.st_gid, info.st_mode, info.st_nlink, info.st_ino};
}

struct KeepRow {
    std::string name;
    // Sets the stage in the folder around path; false when this machine cannot.
    std::function<bool(const QString& folder, const QString& path)> stage;
    bool sameInode; // written in place rather than renamed over
    TQ5_ROW_PRINTS_ITS_NAME(KeepRow)
};

class ReplaceKeeps : public testing::TestWithParam<KeepRow> {};

// Saved by an unprivileged user: the new content is there, and the file is
// still the same file to everyone else.
TEST_P(ReplaceKeeps, OwnerGroupModeAndLinks)
{
    const KeepRow& row = GetParam();
    QTemporaryDir root(QDir::tempPath() + "/tq5keep-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path() + "/shared";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/TQ5Print.ini";
    TestFiles::Write(path, "; by hand\n");
    ASSERT_TRUE(Unprivileged::Own(path));
    ASSERT_EQ(::chmod(Local(path).c_str(), 0664), 0);
    ASSERT_TRUE(Unprivileged::Own(folder));
    ASSERT_EQ(::chmod(Local(root.path()).c_str(), 0755), 0);
    if (!row.stage(folder, path))
        GTEST_SKIP() << "this stage needs root";
    const QString target = QFileInfo(path).canonicalFilePath();
    const Standing before = StandingOf(target);

    std::string whyNot;
    const std::optional<std::string> answer = Unprivileged::Run(
        [&] {
            std::string reason;
            return RegularFile::Replace(Local(path), "; by hand\n[Settings]\nLanguage=2\n", reason)
                       ? std::string("saved")
                       : reason;
        },
        whyNot);
    if (!answer)
        GTEST_SKIP() << whyNot;
    ::chmod(Local(folder).c_str(), 0755);
    EXPECT_EQ(*answer, "saved");
    EXPECT_EQ(TestFiles::Read(path), "; by hand\n[Settings]\nLanguage=2\n");
    Standing after = StandingOf(target);
    EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(after.group, before.group);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.links, before.links);
    EXPECT_EQ(after.inode == before.inode, row.sameInode);
    EXPECT_TRUE(QFileInfo(path).isSymLink() == (row.name == "LinkToAFile"));
    // Nothing of the work is left behind.
    EXPECT_FALSE(TestFiles::Entries(folder).join(",").contains(".TQ5Print.ini."));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ReplaceKeeps,
    testing::Values(KeepRow{"OwnFile", [](const QString&, const QString&) { return true; }, false},
                    KeepRow{"ReadOnlyFolderWritableFile",
                            [](const QString& folder, const QString&) {
                                return ::chmod(Local(folder).c_str(), 0555) == 0;
                            },
                            true},
                    // A group's shared folder: the file belongs to another member and
                    // the group may write it.
                    KeepRow{"AnotherUsersGroupWritableFile",
                            [](const QString& folder, const QString& path) {
                                return ::geteuid() == 0 &&
                                       ::chown(Local(path).c_str(), 0, Unprivileged::Group()) == 0 &&
                                       ::chmod(Local(path).c_str(), 0664) == 0 &&
                                       ::chown(Local(folder).c_str(), 0, Unprivileged::Group()) == 0 &&
                                       ::chmod(Local(folder).c_str(), 02775) == 0;
                            },
                            true},
                    KeepRow{"TwoLinks",
                            [](const QString& folder, const QString& path) {
                                return ::link(Local(path).c_str(), Local(folder + "/second.ini").c_str()) ==
                                       0;
                            },
                            true},
                    KeepRow{"LinkToAFile",
                            [](const QString& folder, const QString& path) {
                                const QString real = folder + "/real.ini";
                                return QFile::rename(path, real) && QFile::link("real.ini", path);
                            },
                            false}),
    RowName());

TEST(RegularFile, FailedWriteInPlacePutsTheOldContentBack)
{
    const QString path = TestEnvironment::NewFolder("full") + "/TQ5Print.ini";
    TestFiles::Write(path, "; by hand\n");
    ASSERT_EQ(::link(Local(path).c_str(), Local(path + ".2").c_str()), 0);
    std::string reason;
    // A write the file system cannot take; the second link makes it go in place.
    struct rlimit old = {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto* handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lowered = old;
    lowered.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    const bool replaced = RegularFile::Replace(Local(path), std::string(8192, 'x'), reason);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(TestFiles::Read(path), "; by hand\n");
}
} // namespace
