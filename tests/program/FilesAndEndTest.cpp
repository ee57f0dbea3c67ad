// The program against what a user's files and session may hold: a drop and
// a log-out at the same moment, files that are no recordings at all, and
// settings files in folders the user may not write or shares with others.
#include "NamedRows.h"
#include "ProgramFixture.h"
#include "ScreenAndPointer.h"
#include "TestFiles.h"

#include <csignal>
#include <sys/stat.h>

namespace {
QString SettingsOf(const QString& folder)
{
    return ReadText(folder + "/TQ5Print.ini");
}

// The peak of the process's resident memory in kB; -1 when it cannot be read.
long PeakMemoryKb(qint64 pid)
{
    for (const QString& line : ReadText(QStringLiteral("/proc/%1/status").arg(pid)).split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.section(':', 1).trimmed().section(' ', 0, 0).toLong();
    return -1;
}

// A log-out while the box about a dropped folder is open: the drop has
// long been answered, so the program ends in order and writes its settings.
TEST_F(ProgramTest, SigtermWithADropsBoxOpenEndsInOrder)
{
    const QString dropped = folder + "/a folder";
    QDir().mkpath(dropped);
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(DragFileOntoWindow(dropped, window));
    ASSERT_FALSE(WaitForBox().isEmpty()) << ReadText(messageLog).toStdString();
    EXPECT_TRUE(ReadText(messageLog).contains(dropped + ": is a folder"))
        << ReadText(messageLog).toStdString();

    ExpectEndsInOrderOnSigterm(program);
    const QString settings = SettingsOf(folder + "/cwd");
    EXPECT_TRUE(settings.contains("[Settings]\nLanguage=0\n") && settings.contains("[FrmMain]"))
        << settings.toStdString();
}

struct SpecialRecordingRow {
    std::string name;
    // Makes the recording named on the command line; gives its path.
    QString (*make)(const QString& folder);
    const char* reason;
    TQ5_ROW_PRINTS_ITS_NAME(SpecialRecordingRow)
};

class SpecialRecording : public ProgramTest, public ::testing::WithParamInterface<SpecialRecordingRow> {};

// Named on the command line, a FIFO or an endless device is refused at once:
// the window comes, the box names the file, nothing is read, and SIGTERM
// still ends the program.
TEST_P(SpecialRecording, IsNamedInABoxAndNeverRead)
{
    const QString path = GetParam().make(folder);
    ASSERT_FALSE(path.isEmpty());
    QProcess& program = Start({path});
    ASSERT_FALSE(WaitForMainWindow().isEmpty());
    ASSERT_FALSE(WaitForBox().isEmpty());
    EXPECT_TRUE(ReadText(messageLog).contains(path + ": " + GetParam().reason))
        << ReadText(messageLog).toStdString();
    // Nothing of it was read into memory: a program that reads /dev/zero
    // grows by hundreds of megabytes in a second.
    EXPECT_LT(PeakMemoryKb(program.processId()), 300 * 1024);
    ExpectEndsInOrderOnSigterm(program);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialRecording,
    ::testing::Values(SpecialRecordingRow{"Fifo",
                                          [](const QString& folder) {
                                              const QString path = folder + "/recording.txt";
                                              return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                                                         ? path
                                                         : QString();
                                          },
                                          "is a FIFO"},
                      SpecialRecordingRow{"EndlessDevice",
                                          [](const QString&) { return QString("/dev/zero"); },
                                          "is a device"}),
    RowName());

// The settings file of an ordinary user in a folder that user may not
// write: saved in the file itself, with the comment written by hand kept.
TEST_F(ProgramTest, SettingsInAReadOnlyFolderAreSavedAndKeepTheComment)
{
    RunAsAnotherUser();
    const QString cwd = folder + "/cwd";
    const QString path = cwd + "/TQ5Print.ini";
    TestFiles::Write(path, "; kept by hand\n[Settings]\nPlotDotSize=3\n");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ::geteuid() == 0 ? OtherUser : ::geteuid(), -1),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(cwd).constData(), 0555), 0);

    QProcess& program = Start();
    ASSERT_FALSE(WaitForMainWindow().isEmpty());
    ExpectEndsInOrderOnSigterm(program);
    ::chmod(QFile::encodeName(cwd).constData(), 0755);
    const QString settings = SettingsOf(cwd);
    EXPECT_TRUE(settings.startsWith("; kept by hand\n[Settings]\nPlotDotSize=3\nLanguage=0\n"))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains("[FrmMain]")) << settings.toStdString();
}

// A group's shared folder: the settings file belongs to another member
// (root here), the group may write it. A run by this member saves the
// settings and the file stays the owner's, with its group and mode.
TEST_F(ProgramTest, SettingsInASharedFolderStayTheOwnersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user's needs root to set up";
    RunAsAnotherUser();
    const QString cwd = folder + "/cwd";
    const QString path = cwd + "/TQ5Print.ini";
    TestFiles::Write(path, "[Settings]\nPlotDotSize=3\n");
    for (const QString& name : {cwd, path})
        ASSERT_EQ(::chown(QFile::encodeName(name).constData(), 0, OtherUser), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(cwd).constData(), 02775), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);

    QProcess& program = Start();
    ASSERT_FALSE(WaitForMainWindow().isEmpty());
    ExpectEndsInOrderOnSigterm(program);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, OtherUser);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    const QString settings = SettingsOf(cwd);
    EXPECT_TRUE(settings.startsWith("[Settings]\nPlotDotSize=3\nLanguage=0\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("[FrmMain]")) << settings.toStdString();
}
} // namespace
