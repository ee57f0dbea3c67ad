/*
 * Tests of the settings file layer built on IniFile. SettingsFilePath places the file in the start
 * folder. ReadSettingsFile turns an IniFile into SettingsFileValues, which hold TAppSettings plus
 * Version and ReverseBL, and WriteSettingsFile puts them back before UpdateFile commits them. The
 * exit tests follow the program's order: read the settings and load the window's place, then in a
 * fresh IniFile write the settings, save the window's place through TFormPlacement and update the
 * file once.
 */
#include "shell/SettingsFile.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "shell/FormPlacement.h"
#include "shell/IniFile.h"

#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SettingsFile, LiesInTheStartFolder)
{
    // The root case shows that the name is joined without a doubled slash.
    EXPECT_EQ(SettingsFilePath("/home/u/scans"), "/home/u/scans/TQ5Print.ini");
    EXPECT_EQ(SettingsFilePath("/"), "/TQ5Print.ini");
}

// The member defaults are the values expected when the file lacks a key: Language 0, PlotDotSize
// 2, ReverseBL true, FileFilter 1, Debug false, and an empty CommPort and Version.
struct ReadRow {
    std::string name;
    std::optional<QByteArray> file; // none: no settings file
    int language = 0;
    QString version;
    std::optional<QString> directory; // none: the start folder
    int plotDotSize = 2;
    QString commPort;
    bool reverseBL = true;
    int fileFilter = 1;
    bool debug = false;
};

// A row made without a change expects every default.
ReadRow Row(std::string name, std::optional<QByteArray> file)
{
    ReadRow row;
    row.name = std::move(name);
    row.file = std::move(file);
    return row;
}

// A row starts from the defaults and lets the lambda change only the fields its file sets.
template <class Change> ReadRow Row(std::string name, QByteArray file, Change change)
{
    ReadRow row = Row(std::move(name), std::move(file));
    change(row);
    return row;
}

class SettingsRead : public testing::TestWithParam<ReadRow> {};

// Each row reads a file, then writes the values back as the program does at
// exit: what was read is what is written, Version excepted, which stays as
// the file had it.
TEST_P(SettingsRead, ReadsTheRulesAndWritesBackWhatItRead)
{
    const ReadRow& row = GetParam();
    const QString startDir = TestEnvironment::NewFolder("start");
    const QString path = SettingsFilePath(startDir);
    // A row without a file leaves the path empty, so reading starts from a file that does not
    // exist.
    if (row.file)
        TestFiles::Write(path, *row.file);

    IniFile ini(path);
    const SettingsFileValues values = ReadSettingsFile(ini, startDir);
    const TAppSettings& settings = values.Settings;
    EXPECT_EQ(settings.StartDir, startDir);
    EXPECT_EQ(settings.Language, row.language);
    EXPECT_EQ(values.Version, row.version);
    EXPECT_EQ(settings.Directory, row.directory.value_or(startDir));
    EXPECT_EQ(settings.PlotDotSize, row.plotDotSize);
    EXPECT_EQ(settings.CommPort, row.commPort);
    EXPECT_EQ(values.ReverseBL, row.reverseBL);
    EXPECT_EQ(settings.FileFilter, row.fileFilter);
    EXPECT_EQ(settings.Debug, row.debug);

    // The values are written into the same IniFile that was read, so UpdateFile keeps whatever
    // else the text held.
    WriteSettingsFile(ini, settings, values.ReverseBL);
    ASSERT_TRUE(ini.UpdateFile());
    const IniFile written(path);
    // A fresh IniFile rereads the written bytes, and the `<missing>` default tells an absent key
    // apart from an empty value.
    auto raw = [&](const char* key) { return written.ReadString("Settings", key, "<missing>"); };
    EXPECT_EQ(raw("Language"), QString::number(row.language));
    EXPECT_EQ(raw("Directory"), row.directory.value_or(startDir));
    EXPECT_EQ(raw("PlotDotSize"), QString::number(row.plotDotSize));
    EXPECT_EQ(raw("CommPort"), row.commPort);
    EXPECT_EQ(raw("ReverseBL"), row.reverseBL ? "1" : "0");
    EXPECT_EQ(raw("FileFilter"), QString::number(row.fileFilter));
    EXPECT_EQ(raw("Debug"), row.debug ? "1" : "0");
    // Version is never written from settings, so where the file had none the key must still be
    // absent.
    EXPECT_EQ(raw("Version"), row.version.isEmpty() ? "<missing>" : row.version);
}

// PlotDotSize=0 reads as 1, yet -3 stays as it is. Only exactly 1 reads as true, so ReverseBL=2
// turns the default true into false and Debug=5 stays false. Text that is no integer (`two`,
// empty, `1.5`, `yes`) falls back to the default. `$10` reads as 16 and is written back as `16`.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsRead,
    testing::Values(
        Row("NoFile", std::nullopt),
        Row("Version", "[Settings]\nVersion=1.2\n", [](ReadRow& r) { r.version = "1.2"; }),
        Row("PlotDotSizeZeroIsOne", "[Settings]\nPlotDotSize=0\n", [](ReadRow& r) { r.plotDotSize = 1; }),
        Row("PlotDotSizeNegativeStays", "[Settings]\nPlotDotSize=-3\n",
            [](ReadRow& r) { r.plotDotSize = -3; }),
        Row("OnlyExactlyOneIsTrue", "[Settings]\nReverseBL=2\nDebug=5\n",
            [](ReadRow& r) { r.reverseBL = false; }),
        Row("OneIsTrue", "[Settings]\nReverseBL=0\nDebug=1\n",
            [](ReadRow& r) {
                r.reverseBL = false;
                r.debug = true;
            }),
        Row("LanguageHex", "[Settings]\nLanguage=0x2\n", [](ReadRow& r) { r.language = 2; }),
        Row("LanguageOutsideTheListStays", "[Settings]\nLanguage=7\n", [](ReadRow& r) { r.language = 7; }),
        Row("DollarHex", "[Settings]\nPlotDotSize=$10\n", [](ReadRow& r) { r.plotDotSize = 16; }),
        Row("NoIntegerGivesTheDefault",
            "[Settings]\nLanguage=two\nPlotDotSize=\nFileFilter=1.5\nReverseBL=yes\n"),
        Row("KeysInAnyCase", "[SETTINGS]\nlanguage=3\nCOMMPORT=COM5\nfilefilter=3\n",
            [](ReadRow& r) {
                r.language = 3;
                r.commPort = "COM5";
                r.fileFilter = 3;
            }),
        // An empty folder is never stored again: the save starts in the start folder.
        Row("EmptyDirectoryIsTheStartFolder", "[Settings]\nDirectory=\n"),
        Row("Strings", "[Settings]\nDirectory=/home/u/Übersicht\nCommPort=COM12\n",
            [](ReadRow& r) {
                r.directory = "/home/u/Übersicht";
                r.commPort = "COM12";
            })),
    RowName());

struct ExitRow {
    std::string name;
    QByteArray before;
    // The placeholder lets rows be written before the test's start folder exists.
    QByteArray after; // "<start>" stands for the start folder
};

class SettingsAtExit : public testing::TestWithParam<ExitRow> {};

// What the program writes when it ends: the settings, then the window's place.
TEST_P(SettingsAtExit, KeepsWhatIsNotItsOwnAndWritesTheSevenKeysThenTheWindow)
{
    const QString startDir = TestEnvironment::NewFolder("start");
    const QString path = SettingsFilePath(startDir);
    // An empty `before` means no file is written, so the program starts without one.
    if (!GetParam().before.isEmpty())
        TestFiles::Write(path, GetParam().before);
    QWidget window;
    window.setObjectName("FrmMain");
    SettingsFileValues values;
    {
        IniFile ini(path);
        values = ReadSettingsFile(ini, startDir);
        TFormPlacement placement(ini);
        placement.Add(&window);
        placement.Load();
    }
    // The window is moved after Load, so the saved place is exactly Top=100 and Left=200.
    window.move(200, 100);
    window.show();

    IniFile ini(path);
    // Settings are written before the placement is saved, which puts the Settings section ahead of
    // the window's section in a new file.
    WriteSettingsFile(ini, values.Settings, values.ReverseBL);
    TFormPlacement placement(ini);
    placement.Add(&window);
    placement.Save();
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(TestFiles::Read(path).toStdString(),
              QByteArray(GetParam().after).replace("<start>", startDir.toUtf8()).toStdString());
}

// The seven keys in their order, as written from the defaults.
const QByteArray SevenKeysFromDefaults = "Language=0\n"
                                         "Directory=<start>\n"
                                         "PlotDotSize=2\n"
                                         "CommPort=\n"
                                         "ReverseBL=1\n"
                                         "FileFilter=1\n"
                                         "Debug=0\n";
// The window's section, last, after a blank line.
const QByteArray WindowAt200And100 = "\n[FrmMain]\nTop=100\nLeft=200\n";

// Someone else's lines around and inside the section "Settings".
const QByteArray ForeignLines = "; mine, do not touch\n"
                                "[Other]\n"
                                "Keep=yes\n"
                                "\n"
                                "[Settings]\n"
                                "Version=1.2\n"
                                "Foreign=1\n";

// With no file, the result is the Settings section with the seven default keys, then the window
// section after a blank line. With foreign lines, Version and Foreign stay in place and `[Other]`
// is untouched.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsAtExit,
    testing::Values(ExitRow{"NoFile", "", "[Settings]\n" + SevenKeysFromDefaults + WindowAt200And100},
                    // New keys go after the section's last key, before the comment.
                    ExitRow{"ForeignKeysSectionsAndComments", ForeignLines + "; about the next section\n",
                            ForeignLines + SevenKeysFromDefaults + "; about the next section\n" +
                                WindowAt200And100}),
    RowName());
} // namespace
