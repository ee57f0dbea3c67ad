#include "TestEnvironment.h"
#include "TestFiles.h"
#include "shell/IniFile.h"
#include "shell/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace {
// A program killed while it writes its settings leaves the whole old file or
// the whole new one: never an empty file, a cut one, or one mixed of two.
TEST(SettingsFileKill, KilledWriterNeverLeavesAPartialFile)
{
    constexpr int Kills = 200;
    const QString startDir = TestEnvironment::NewFolder("killed");
    const QString path = SettingsFilePath(startDir);
    TestFiles::Write(
        path, "; kept by hand\n[Settings]\nVersion=1.2\n\n[FrmMain]\nTop=0\nLeft=0\n\n[Other]\nKeep=yes\n");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.start(TQ5_SETTINGS_WRITER_PATH, {startDir});
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << writer.readAllStandardError().toStdString();
        QThread::usleep(microseconds(random));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();

        const QByteArray bytes = TestFiles::Read(path);
        ASSERT_TRUE(bytes.startsWith("; kept by hand\n[Settings]\nVersion=1.2\nLanguage="))
            << "kill " << kill;
        ASSERT_TRUE(bytes.endsWith("\n[Other]\nKeep=yes\n")) << "kill " << kill;
        const IniFile ini(path);
        const int top = ini.ReadInteger("FrmMain", "Top", -1);
        ASSERT_GE(top, 0) << "kill " << kill;
        // Both keys of the window and the settings come from one and the same write.
        ASSERT_EQ(ini.ReadInteger("FrmMain", "Left", -1), top) << "kill " << kill;
        ASSERT_EQ(ini.ReadInteger("Settings", "Language", -1), top % 5) << "kill " << kill;
        ASSERT_EQ(ini.ReadString("Settings", "Directory", ""), startDir + "/" + QString(top % 300, 'd'));
        ASSERT_EQ(ini.ReadInteger("Settings", "Debug", -1), 0) << "kill " << kill;
    }
    // Between naming the finished temporary file and renaming it, a kill can
    // leave it behind; it never stands in for the settings file.
    const QStringList left = QDir(startDir).entryList(QDir::Files | QDir::Hidden);
    std::cout << Kills << " kills; files left in the folder: " << left.join(", ").toStdString() << "\n";
}
} // namespace
