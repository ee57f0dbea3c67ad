#include "shell/IniFile.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString NewIniPath()
{
    return TestEnvironment::NewFolder("ini") + "/TQ5Print.ini";
}

TEST(IniFile, MissingFileReadsDefaultsAndIsMadeOnlyWhenWritten)
{
    const QString path = NewIniPath();
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Settings", "Language", 7), 7);
        EXPECT_EQ(ini.ReadString("Settings", "Directory", "/x"), "/x");
        EXPECT_TRUE(ini.UpdateFile());
        EXPECT_FALSE(QFile::exists(path));
    }
    IniFile ini(path);
    ini.WriteInteger("Settings", "Language", 2);
    ini.WriteString("Settings", "Directory", "/home/u/Übersicht 📈");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(TestFiles::Read(path), "[Settings]\nLanguage=2\nDirectory=/home/u/Übersicht 📈\n");
    IniFile again(path);
    EXPECT_EQ(again.ReadInteger("settings", "language", 0), 2);
    EXPECT_EQ(again.ReadString("SETTINGS", "DIRECTORY", ""), "/home/u/Übersicht 📈");
}

TEST(IniFile, IntegersReadAsTheProfileFunctionsDo)
{
    const QString path = NewIniPath();
    TestFiles::Write(path, "[S]\nHex=$10\nC=0x2\nBad=12abc\nEmpty=\nQuoted=\"5\"\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "Hex", 0), 16);
    EXPECT_EQ(ini.ReadInteger("S", "C", 0), 2);
    EXPECT_EQ(ini.ReadInteger("S", "Bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "Empty", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "Quoted", -1), 5);
}

TEST(IniFile, StringsReadUpTo2047CharactersAndOtherCodePagesAsLatin1)
{
    const QString path = NewIniPath();
    const QByteArray longValue(3000, 'a');
    // 2046 characters, then a character outside the basic plane, which needs two.
    const QByteArray pairAtTheLimit = QByteArray(2046, 'b') + "📈";
    TestFiles::Write(path, "[S]\nLong=" + longValue + "\nPair=" + pairAtTheLimit + "\nLatin1=M\xFCnchen\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "Long", ""), QString(2047, 'a'));
    EXPECT_EQ(ini.ReadString("S", "Pair", ""), QString(2046, 'b'));
    EXPECT_EQ(ini.ReadString("S", "Latin1", ""), "München");
}

TEST(IniFile, ValueThatWouldAddALineIsRefused)
{
    const QString path = NewIniPath();
    TestFiles::Write(path, "[Settings]\nDirectory=/old\n");
    IniFile ini(path);
    EXPECT_FALSE(ini.WriteString("Settings", "Directory", "/new\n[FrmMain]\nTop=0"));
    ini.WriteInteger("Settings", "Language", 1);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(TestFiles::Read(path), "[Settings]\nDirectory=/old\nLanguage=1\n");
}

TEST(IniFile, FailedWriteGivesTheReasonAndLeavesNoFile)
{
    const QString path = TestEnvironment::NewFolder("ini") + "/missing/TQ5Print.ini";
    IniFile ini(path);
    ini.WriteInteger("Settings", "Language", 1);
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains("No such file or directory")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// Files that are not what a settings file should be: the program reads its
// defaults from them and never loses what they hold.
struct BrokenRow {
    std::string name;
    QByteArray bytes;
    // The file may be replaced by one that keeps these bytes and adds the key;
    // otherwise the update is refused and the file left alone.
    bool rewritable;
};

class BrokenIniFile : public testing::TestWithParam<BrokenRow> {};

TEST_P(BrokenIniFile, ReadsDefaultsAndKeepsItsBytes)
{
    const QString path = NewIniPath();
    TestFiles::Write(path, GetParam().bytes);
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Settings", "Language", 3), 3);
    EXPECT_EQ(ini.ReadString("Settings", "Directory", "/d"), "/d");
    // No row has this key, so it goes after everything the file holds.
    ini.WriteInteger("Settings", "FileFilter", 2);
    QString error;
    if (GetParam().rewritable) {
        ASSERT_TRUE(ini.UpdateFile(&error)) << error.toStdString();
        EXPECT_TRUE(TestFiles::Read(path).startsWith(GetParam().bytes));
        EXPECT_EQ(IniFile(path).ReadInteger("Settings", "FileFilter", 1), 2);
    } else {
        EXPECT_FALSE(ini.UpdateFile(&error));
        EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
        EXPECT_EQ(TestFiles::Read(path), GetParam().bytes);
    }
}

// Every byte value but the carriage return, whose line ends the file would
// then take for all its lines.
QByteArray Garbage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + 14) % 256);
    return bytes.replace('\r', '\x0e');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenIniFile,
    testing::Values(BrokenRow{"Binary", Garbage(4096), true},
                    BrokenRow{"NoSections", "Language=2\nDirectory=/x\n", true},
                    BrokenRow{"HugeLine", "[Settings]\nLanguage=2" + QByteArray(600 * 1024, '7') + "\n",
                              true},
                    BrokenRow{"NulBytes",
                              QByteArray("[Settings]\0\nLanguage=\0"
                                         "2\n",
                                         24),
                              true},
                    BrokenRow{"LargerThanASettingsFile",
                              "[Settings]\nLanguage=2\n" + QByteArray(IniFile::MaxFileBytes, ';'), false}),
    RowName());

TEST(IniFile, FolderInPlaceOfTheFileIsLeftAlone)
{
    const QString path = NewIniPath();
    ASSERT_TRUE(QDir().mkpath(path));
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Settings", "Language", 3), 3);
    ini.WriteInteger("Settings", "Language", 1);
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}
// A name that leads nowhere is no missing file: the reason is known at
// start, and the links are never written through or replaced at the end.
TEST(IniFile, LoopOfLinksIsNamedAtStartAndLeftAlone)
{
    const QString path = NewIniPath();
    const QString other = QFileInfo(path).absolutePath() + "/other.ini";
    ASSERT_TRUE(QFile::link(other, path));
    ASSERT_TRUE(QFile::link(path, other));
    IniFile ini(path);
    EXPECT_EQ(ini.Problem(), "Too many levels of symbolic links");
    ini.WriteInteger("Settings", "Language", 1);
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_TRUE(error.startsWith(path + ": Too many levels")) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), other);
    EXPECT_EQ(QFileInfo(other).symLinkTarget(), path);
}
} // namespace
