// What the main window remembers between runs and takes from outside: the
// settings file at start and exit, the language, the autostart entry, and
// recordings dropped on it.
#include "DamagedRecordings.h"
#include "MessageBoxRecorder.h"
#include "NamedRows.h"
#include "PermissionsEnforced.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestRecording.h"
#include "WindowDrop.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "image/SaveDialogPort.h"
#include "shell/AutostartEntry.h"
#include "shell/IniFile.h"
#include "shell/Language.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {
// Catalogues are looked for nowhere unless a test asks for them.
const Language::CatalogSearch NoCatalogs{};

// Builds the main window from the given arguments and catalogue search. The first argument stands
// for the program's name, and any further one is a recording file to open. Every test that needs a
// window goes through here.
std::unique_ptr<TFrmMain> StartWindow(const QStringList& arguments = {"tq5print"},
                                      const Language::CatalogSearch& catalogs = NoCatalogs)
{
    TFrmMainOptions options{arguments, false};
    options.Catalogs = catalogs;
    auto main = std::make_unique<TFrmMain>(options);
    // Runs whatever the window put on the event loop while it was being built, so the caller sees
    // the window after that work is done, not halfway through it.
    QCoreApplication::processEvents();
    return main;
}

template <class Control> Control* ControlOf(TFrmMain& main, const char* name)
{
    // Finds the control by its object name. Qt's findChild gives null when no child of that name
    // and type exists, and the tests dereference the result at once, so a renamed control makes a
    // test crash instead of fail.
    return main.findChild<Control*>(QString::fromLatin1(name));
}

// The lines of the settings file's section, in order.
QStringList SectionLines(const QString& folder, const QString& section)
{
    // A line that opens with '[' switches the section on or off; only an exact "[Section]" after
    // trimming switches it on. Blank lines are skipped. For
    // "[Other]\nKey=Value\n[Settings]\nMine=1\n" and "Settings", the result is {"Mine=1"}.
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(TestFiles::Read(folder + "/TQ5Print.ini")).split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith('['))
            inside = trimmed == "[" + section + "]";
        else if (inside && !trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// Every test here builds the window as though the system had a tray. TearDown clears the override
// so no later test inherits it.
class Remembering : public ::testing::Test {
protected:
    void SetUp() override
    {
        TrayIcon::SetAvailabilityOverride([] { return true; });
    }
    void TearDown() override { TrayIcon::SetAvailabilityOverride(nullptr); }
    // Keeps the message boxes the window shows during one test; several tests expect it to stay
    // empty.
    MessageBoxRecorder boxes;
};

// One start case: what is in the settings file at start, what the window shows, and what the
// Settings section holds after exit.
struct StartCase {
    const char* name;
    QByteArray settings;         // the file found at start, none when empty
    QString caption;             // the window's caption then
    bool reverseChecked;         // Reverse B/W
    int languageEntry;           // the selected language entry
    QStringList writtenSettings; // section Settings after exit ("<start>" for the folder)
    TQ5_ROW_PRINTS_ITS_NAME(StartCase)
};

class SettingsAtStartAndExit : public Remembering, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SettingsAtStartAndExit, AreReadByTheirRulesAndWrittenBackInOrder)
{
    // The window is built in the folder that StartIn prepares with the row's settings text, so the
    // settings file is read from there and written back there.
    const StartCase& row = GetParam();
    const QString folder = TestEnvironment::StartIn(row.settings);
    auto main = StartWindow();
    EXPECT_EQ(main->windowTitle(), row.caption);
    EXPECT_EQ(ControlOf<QCheckBox>(*main, "CheckBoxReverseBW")->isChecked(), row.reverseChecked);
    EXPECT_EQ(ControlOf<QComboBox>(*main, "ComboBoxLanguage")->currentIndex(), row.languageEntry);
    // Any message box is a failure here, even for odd values such as Language=7. The joined box
    // texts go into the failure message.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" | ").toStdString();
    // Destroying the window is what writes the settings file, so SectionLines must come after
    // this.
    main.reset();

    QStringList expected = row.writtenSettings;
    // Directory is written as the start folder, which differs for each run, so the placeholder is
    // swapped in only now.
    expected.replaceInStrings("<start>", folder);
    QStringList written = SectionLines(folder, "Settings");
    // A fresh file holds the keys in the program's order; in a file that had
    // some of them, those keep their lines and the rest follow.
    if (!row.settings.isEmpty()) {
        written.sort();
        expected.sort();
    }
    EXPECT_EQ(written.join("\n").toStdString(), expected.join("\n").toStdString());
    // The window's place goes to its own section, in exactly two lines, Top before Left. Only the
    // key names are checked, because the values depend on the screen.
    const QStringList placement = SectionLines(folder, "FrmMain");
    ASSERT_EQ(placement.size(), 2);
    EXPECT_TRUE(placement[0].startsWith("Top=") && placement[1].startsWith("Left="))
        << placement.join(",").toStdString();
}

// Builds the expected Settings section in the order a fresh file gets it. For example,
// Written("0", "2", "1", "0") gives Language=0, Directory=<start>, PlotDotSize=2, CommPort=,
// ReverseBL=1, FileFilter=1, Debug=0. A line given as extraFirst, such as "Version=1.2", is put in
// front of them.
QStringList Written(const char* language, const char* dotSize, const char* reverse, const char* debug,
                    const char* extraFirst = nullptr)
{
    QStringList lines;
    if (extraFirst)
        lines << extraFirst;
    lines << QString("Language=%1").arg(language) << "Directory=<start>"
          << QString("PlotDotSize=%1").arg(dotSize) << "CommPort=" << QString("ReverseBL=%1").arg(reverse)
          << "FileFilter=1" << QString("Debug=%1").arg(debug);
    return lines;
}

// Without a file the defaults are Reverse ticked and dot size 2. PlotDotSize=0 is raised to 1
// while -3 stays as it is. ReverseBL=2 and Debug=5 both count as false and are written back as 0.
// Language=0x2 is read as hex, selects entry 2 and is written back as 2. Language=7 selects no
// entry (-1) and is written back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsAtStartAndExit,
    ::testing::Values(StartCase{"NoFile", {}, "TQ-5 Print  ", true, 0, Written("0", "2", "1", "0")},
                      StartCase{"VersionBehindTheCaptionAndKept", "[Settings]\nVersion=1.2\n",
                                "TQ-5 Print  1.2", true, 0, Written("0", "2", "1", "0", "Version=1.2")},
                      StartCase{"DotSizeZeroBecomesOne", "[Settings]\nPlotDotSize=0\n", "TQ-5 Print  ", true,
                                0, Written("0", "1", "1", "0")},
                      StartCase{"NegativeDotSizeStays", "[Settings]\nPlotDotSize=-3\n", "TQ-5 Print  ", true,
                                0, Written("0", "-3", "1", "0")},
                      StartCase{"OnlyExactlyOneIsTrue", "[Settings]\nReverseBL=2\nDebug=5\n", "TQ-5 Print  ",
                                false, 0, Written("0", "2", "0", "0")},
                      StartCase{"HexLanguage", "[Settings]\nLanguage=0x2\n", "TQ-5 Print  ", true, 2,
                                Written("2", "2", "1", "0")},
                      StartCase{"UnknownLanguageSelectsNothingAndStays", "[Settings]\nLanguage=7\n",
                                "TQ-5 Print  ", true, -1, Written("7", "2", "1", "0")}),
    RowName());

TEST_F(Remembering, ForeignLinesOfTheSettingsFileSurviveTheExit)
{
    // A comment line, another section and an unknown key in Settings must all outlive the exit.
    const QString folder =
        TestEnvironment::StartIn("; kept comment\n[Other]\nKey=Value\n[Settings]\nMine=1\n");
    StartWindow().reset();
    const QString text = QString::fromUtf8(TestFiles::Read(folder + "/TQ5Print.ini"));
    // Only the start of the file is checked: the foreign lines stay in place, and the program's
    // keys follow Mine=1, beginning with Language=0.
    EXPECT_TRUE(text.startsWith("; kept comment\n[Other]\nKey=Value\n[Settings]\nMine=1\nLanguage=0\n"))
        << text.toStdString();
}

TEST_F(Remembering, SpanishCatalogueTranslatesTheWindowTheTrayAndTheMessages)
{
    TestEnvironment::StartIn("[Settings]\nLanguage=2\n");
    Language::CatalogSearch catalogs;
    // Catalogues are searched for only in the build's catalogue folder, so the test does not
    // depend on any installed translation.
    catalogs.Folders = {QStringLiteral(TQ5_CATALOG_BUILD_DIR)};
    auto main = StartWindow({"tq5print"}, catalogs);
    TFrmResource resource;
    EXPECT_EQ(ControlOf<QPushButton>(*main, "ButtonRead")->text(), "&Leer");
    EXPECT_EQ(main->Tray()->Open1()->text(), "&Abrir");
    // The language list keeps every language's own name, from the table.
    QComboBox* languages = ControlOf<QComboBox>(*main, "ComboBoxLanguage");
    // The language list is not translated: each entry keeps its name from Language::Table, in
    // table order.
    ASSERT_EQ(languages->count(), Language::Count);
    for (int i = 0; i < Language::Count; ++i)
        EXPECT_EQ(languages->itemText(i), QString::fromLatin1(Language::Table[i].ListName));
    EXPECT_EQ(MessageTable::Line(MessageLine::AskExit), QString::fromUtf8("¿Seguro que desea salir?"));
    // The caption is not translated; it stays "TQ-5 Print  " with nothing after it, since there is
    // no version.
    EXPECT_EQ(main->windowTitle(), "TQ-5 Print  ");
    main.reset();
    // MessageTable is read here without a window, so the loaded catalogue outlives the window.
    // Unloading it keeps the Spanish lines out of later tests in the same process.
    Language::UnloadResourceModule();
}

TEST_F(Remembering, ChoosingALanguageAsksForARestartAndStoresTheLastChoice)
{
    const QString folder = TestEnvironment::StartIn();
    auto main = StartWindow();
    QComboBox* languages = ControlOf<QComboBox>(*main, "ComboBoxLanguage");
    // In Qt, setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a
    // user's choice would emit it.
    for (int index : {1, 3}) {
        languages->setCurrentIndex(index);
        emit languages->activated(index);
    }
    // Two choices give two restart notices, one each.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, MessageTable::Line(MessageLine::RestartForLanguage));
    // The choice takes effect only after a restart: the button keeps its English text.
    EXPECT_EQ(ControlOf<QPushButton>(*main, "ButtonRead")->text(), "&Read");
    main.reset();
    // Only the last choice is stored, as the first line of the section in a fresh file.
    EXPECT_EQ(SectionLines(folder, "Settings").value(0), "Language=3");
}

TEST_F(Remembering, StartupBoxMakesAndRemovesOnlyItsEntry)
{
    TestEnvironment::StartIn();
    const AutostartEntry entry;
    const QString folder = QFileInfo(entry.FilePath()).absolutePath();
    // The autostart folder is created with a foreign entry in it, to show that ticking and
    // unticking the box touch only the program's own file.
    QDir().mkpath(folder);
    const QString other = folder + "/other.desktop";
    TestFiles::Write(other, "[Desktop Entry]\n");
    auto main = StartWindow();
    QCheckBox* startup = ControlOf<QCheckBox>(*main, "CheckBoxStartup");
    startup->setChecked(true);
    ASSERT_TRUE(entry.Exists());
    EXPECT_TRUE(TestFiles::Read(entry.FilePath()).contains(" ST\n"));
    startup->setChecked(false);
    EXPECT_FALSE(entry.Exists());
    EXPECT_TRUE(QFile::exists(other));
    // The foreign entry is removed by hand, because unticking the box must not remove it.
    QFile::remove(other);
}

// Nothing else would draw it: with Reverse B/W unticked at start no redraw
// is asked for.
TEST_F(Remembering, RecordFileOnTheCommandLineIsDrawnAtOnceAndItsFolderRemembered)
{
    const QString folder = TestEnvironment::StartIn("[Settings]\nReverseBL=0\n");
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/record.txt", recording.join('\n').toUtf8());
    auto main = StartWindow({"tq5print", "record.txt"});
    // The bare name "record.txt" is taken relative to the current folder, the one StartIn
    // prepared, and that folder becomes Directory.
    EXPECT_EQ(main->Settings().Directory, folder) << "a bare name is in the current folder";
    // Only a prefix of at most 241 lines of what the link holds is compared with the recording.
    // Anything the link keeps after that is not checked.
    EXPECT_EQ(main->Link().Lines().mid(0, 241), recording);
    // Drawn with dot size 2, the default, and Reverse off, as ReverseBL=0 set at start.
    EXPECT_EQ(main->WaveformImage(), TestRecording::Draw(recording, 2, false));
    // Lets anything still queued run, so a box shown late would also be caught.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" | ").toStdString();
}

// A save dialog that only remembers the folder it was told.
class FolderDialog : public SaveDialogPort {
public:
    // This dialog keeps no filter choice, and it always reports filter 1.
    void SetFilterIndex(int) override {}
    int FilterIndex() const override { return 1; }
    void SetFolder(const QString& folder) override { folder_ = folder; }
    QString Folder() const override { return folder_; }
    // It records the folder it was opened in, then moves to another folder as though the user had
    // browsed away, and reports a cancel, so nothing is saved.
    bool Execute() override
    {
        shownIn = folder_;
        folder_ = "/somewhere/the/user/went";
        return false;
    }
    QString FileName() const override { return {}; }
    QString shownIn;

private:
    QString folder_;
};

TEST_F(Remembering, DroppedRecordingIsDrawnAtOnceWithoutAQuestion)
{
    TestEnvironment::StartIn();
    const QString folder = TestEnvironment::NewFolder("drop");
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/first.txt", recording.join('\n').toUtf8());
    // A second file holding only "ZE" is dropped after the recording. Only the first file's lines
    // are checked below.
    TestFiles::Write(folder + "/second.txt", "ZE\n");
    auto main = StartWindow();
    auto dialog = std::make_unique<FolderDialog>();
    FolderDialog* saveDialog = dialog.get();
    main->SetSaveDialog(std::move(dialog));
    const QImage before = main->WaveformImage().copy();

    EXPECT_TRUE(DropOnWindow(
        *main, {QUrl::fromLocalFile(folder + "/first.txt"), QUrl::fromLocalFile(folder + "/second.txt")}));
    EXPECT_EQ(main->Link().Lines().mid(0, recording.size()), recording);
    // Reverse B/W is ticked without a settings file.
    EXPECT_EQ(main->WaveformImage(), TestRecording::Draw(recording, 2, true));

    // A click on Reverse B/W redraws the recording that was dropped, now without reversal.
    ControlOf<QCheckBox>(*main, "CheckBoxReverseBW")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->WaveformImage(), TestRecording::Draw(recording, 2, false));
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" | ").toStdString();

    // The save dialog opens where the recording came from, whatever folder
    // it was left in before.
    main->SaveWaveformImage();
    // The second save shows whether the window sets the dialog's folder again before each show.
    // The dialog itself was left elsewhere by the first Execute.
    main->SaveWaveformImage();
    EXPECT_EQ(saveDialog->shownIn, folder);
}

// cd folder; tq5print sub/rec.txt; then Ctrl+S in another current folder:
// the save starts where the recording is, and that folder is kept.
TEST_F(Remembering, RelativeRecordFileNameIsMadeAbsolute)
{
    // Starts in the folder, names "sub/rec.txt" relative to it, then changes the current folder
    // before the save.
    const QString folder = TestEnvironment::StartIn();
    QDir(folder).mkdir("sub");
    TestFiles::Write(folder + "/sub/rec.txt", DamagedRecordings::Whole());
    auto main = StartWindow({"tq5print", "sub/rec.txt"});
    auto dialog = std::make_unique<FolderDialog>();
    FolderDialog* saveDialog = dialog.get();
    main->SetSaveDialog(std::move(dialog));
    // After this change, "sub/rec.txt" would point into the new folder, so the test holds only if
    // the name was made absolute when the window started.
    QDir::setCurrent(TestEnvironment::NewFolder("elsewhere"));
    main->SaveWaveformImage();
    EXPECT_EQ(saveDialog->shownIn, folder + "/sub");
    main.reset();
    // On exit, the recording's own folder, not the current one, is written as Directory.
    EXPECT_TRUE(SectionLines(folder, "Settings").contains("Directory=" + folder + "/sub"));
}

class DamagedRecordingOpened : public Remembering,
                               public ::testing::WithParamInterface<DamagedRecordings::Row> {};

// Named on the command line or dropped, a damaged recording is refused with
// a notice that names the file and its first fault; what is shown stays.
TEST_P(DamagedRecordingOpened, IsRefusedAndTheRecordingShownStays)
{
    // Each row gives a damaged file's bytes and the words its notice must contain.
    const DamagedRecordings::Row& row = GetParam();
    const QString folder = TestEnvironment::StartIn();
    const QString damaged = folder + "/damaged.txt";
    TestFiles::Write(damaged, row.bytes());
    TestFiles::Write(folder + "/good.txt", DamagedRecordings::Whole());
    // Expects exactly one box, naming the damaged file and the row's fault, then clears the
    // recorder so the next check starts from zero. In gtest, a failed ASSERT inside the lambda
    // leaves only the lambda.
    const auto expectNotice = [&](const char* how) {
        ASSERT_EQ(boxes.boxes.size(), 1u) << how << ": " << boxes.Texts().join(" | ").toStdString();
        const QString text = boxes.boxes[0].text;
        EXPECT_TRUE(text.contains(damaged) && text.contains(row.words)) << how << ": " << text.toStdString();
        boxes.boxes.clear();
    };

    {
        // This window lives in its own scope, so it is gone before the second one starts in the
        // same folder.
        auto main = StartWindow({"tq5print", "damaged.txt"});
        expectNotice("command line");
        // The good recording holds a "ZE" line, so finding none shows that the damaged file's
        // lines were not taken.
        EXPECT_FALSE(main->Link().Lines().contains("ZE"));
    }

    auto main = StartWindow({"tq5print", "good.txt"});
    const QStringList lines = main->Link().Lines();
    // copy() gives a deep copy of the image, so a later redraw of the window cannot change the
    // snapshot.
    const QImage shown = main->WaveformImage().copy();
    ASSERT_TRUE(lines.contains("ZE"));
    ASSERT_TRUE(DropOnWindow(*main, {QUrl::fromLocalFile(damaged)}));
    expectNotice("drop");
    // After the refused drop, both the lines and the picture must be exactly as they were before
    // it.
    EXPECT_EQ(main->Link().Lines(), lines);
    EXPECT_EQ(main->WaveformImage(), shown);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedRecordingOpened, testing::ValuesIn(DamagedRecordings::Rows()),
                         RowName());

TEST_F(Remembering, DroppedFolderIsNamedInAMessageAndKeepsTheRecording)
{
    TestEnvironment::StartIn();
    const QString folder = TestEnvironment::NewFolder("dropped-folder");
    auto main = StartWindow();
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    // The recording is loaded into the link directly, without any file, so the only file in play
    // is the dropped folder.
    main->Link().LoadRecording(recording);

    // The drop is still accepted; the folder is refused afterwards, with a message that names it.
    EXPECT_TRUE(DropOnWindow(*main, {QUrl::fromLocalFile(folder)}));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(folder)) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(main->Link().Lines(), recording);
}

struct UnusableSettingsRow {
    std::string name;
    // Puts something at path that cannot be a settings file; false when this
    // machine cannot.
    std::function<bool(const QString& path)> make;
    // Text that the start notice must contain to say why the file cannot be used.
    const char* reason;
    TQ5_ROW_PRINTS_ITS_NAME(UnusableSettingsRow)
};

class UnusableSettingsFile : public Remembering, public ::testing::WithParamInterface<UnusableSettingsRow> {};

// One notice at start names the file and why; the defaults are used, and
// the exit leaves the file as it was. A FIFO never holds the start up.
TEST_P(UnusableSettingsFile, IsNamedOnceAtStartAndLeftAlone)
{
    // Permissions count for root too, as they do for the user.
    const PermissionsEnforced enforced;
    // The test only means something when permissions bind this process too, so it stops if they do
    // not.
    ASSERT_TRUE(enforced.Active());
    const QString folder = TestEnvironment::StartIn();
    const QString path = folder + "/TQ5Print.ini";
    // Whatever is at the path is removed first, so each row builds its unusable file from nothing.
    QFile::remove(path);
    if (!GetParam().make(path))
        GTEST_SKIP() << "cannot make it here";
    // Kind, size and time of change are taken now, to show that the exit does not rewrite the
    // file.
    const QFileInfo before(path);
    auto main = StartWindow();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.Texts().join(" | ").toStdString();
    const QString text = boxes.boxes[0].text;
    EXPECT_TRUE(text.startsWith(path + ": ")) << text.toStdString();
    EXPECT_TRUE(text.contains(GetParam().reason)) << text.toStdString();
    EXPECT_TRUE(text.contains("default settings")) << text.toStdString();
    // Two is the default dot size. The rows that write a file set PlotDotSize=4, so reading 2
    // shows that the file was not used.
    EXPECT_EQ(main->Settings().PlotDotSize, 2);
    main.reset();
    const QFileInfo after(path);
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    // The exit adds no second notice; the one box is still the start notice.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSettingsFile,
    ::testing::Values(UnusableSettingsRow{"Folder", [](const QString& path) { return QDir().mkpath(path); },
                                          "is a folder"},
                      UnusableSettingsRow{"Fifo",
                                          [](const QString& path) {
                                              // A FIFO opened for reading waits until a writer
                                              // appears, so this row finishes only if the window
                                              // does not block on it.
                                              return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                                          },
                                          "is a FIFO"},
                      UnusableSettingsRow{"LargerThanASettingsFile",
                                          [](const QString& path) {
                                              // The header is 25 bytes, so the file is
                                              // IniFile::MaxFileBytes + 25 bytes, over the limit
                                              // by the header alone.
                                              TestFiles::Write(path,
                                                               "[Settings]\nPlotDotSize=4\n" +
                                                                   QByteArray(IniFile::MaxFileBytes, ';'));
                                              return true;
                                          },
                                          "too large"},
                      UnusableSettingsRow{"Unreadable",
                                          [](const QString& path) {
                                              TestFiles::Write(path, "[Settings]\nPlotDotSize=4\n");
                                              // Only the owner's write bit is left, so the owner
                                              // cannot read the file.
                                              return QFile::setPermissions(path, QFileDevice::WriteOwner);
                                          },
                                          "Permission denied"}),
    RowName());

struct StartupFailureRow {
    std::string name;
    // Spoils the autostart folder for the change; false when this machine cannot.
    std::function<bool(const QString& folder)> spoil;
    bool checking; // the user checks the box; else unchecks it
    TQ5_ROW_PRINTS_ITS_NAME(StartupFailureRow)
};

class StartupFailure : public Remembering, public ::testing::WithParamInterface<StartupFailureRow> {};

// A change of the Startup box that could not be made is told with the
// reason, and the box shows whether the entry is there.
TEST_P(StartupFailure, IsToldAndTheBoxShowsTheRealState)
{
    const PermissionsEnforced enforced;
    ASSERT_TRUE(enforced.Active());
    TestEnvironment::StartIn();
    const AutostartEntry entry;
    const QString folder = QFileInfo(entry.FilePath()).absolutePath();
    // The folder is removed whether it is a folder or a file, and its parent is made, so each row
    // starts with no autostart folder.
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    QDir().mkpath(QFileInfo(folder).path());
    auto main = StartWindow();
    QCheckBox* startup = ControlOf<QCheckBox>(*main, "CheckBoxStartup");
    if (!GetParam().checking) {
        // For an untick, the entry has to exist first; ticking the box makes the folder and the
        // entry.
        startup->setChecked(true);
        ASSERT_TRUE(entry.Exists());
    }
    if (!GetParam().spoil(folder))
        GTEST_SKIP() << "cannot spoil it here";
    startup->setChecked(GetParam().checking);
    // Lets the window finish its reaction to the failed change before the box and the entry are
    // checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.Texts().join(" | ").toStdString();
    // The notice may name either the entry or the folder, since a failure can come from either
    // one.
    EXPECT_TRUE(boxes.boxes[0].text.contains(entry.FilePath()) || boxes.boxes[0].text.contains(folder))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(startup->isChecked(), entry.Exists());
    // The box falls back to the state from before the user's change.
    EXPECT_EQ(startup->isChecked(), !GetParam().checking);
    // Gives the owner back read, write and search on the folder, so it can be removed after the
    // read-only row.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StartupFailure,
    ::testing::Values(StartupFailureRow{"FolderIsAFile",
                                        [](const QString& folder) {
                                            // Checking is requested here, so at this point the
                                            // folder does not exist, and a plain file takes its
                                            // place.
                                            TestFiles::Write(folder, "not a folder");
                                            return true;
                                        },
                                        true},
                      StartupFailureRow{
                          "FolderIsADanglingLink",
                          [](const QString& folder) { return QFile::link(folder + ".gone", folder); }, true},
                      StartupFailureRow{"ReadOnlyFolder",
                                        [](const QString& folder) {
                                            // The entry exists already; with write taken away from
                                            // the folder, the entry cannot be removed from it.
                                            return QFile::setPermissions(folder, QFileDevice::ReadOwner |
                                                                                     QFileDevice::ExeOwner);
                                        },
                                        false}),
    RowName());
} // namespace

namespace {
// A screen reader sees the waveform as a named picture that says what it shows.
TEST_F(Remembering, WaveformIsNamedAndSaysWhatItShows)
{
    TestEnvironment::StartIn();
    // The file lies in a folder of its own and is opened through OpenRecordFile, not from the
    // command line.
    const QString file = TestEnvironment::NewFolder("described") + "/scan.txt";
    TestFiles::Write(file, TestRecording::Recording(TestRecording::DopplerPixel).join('\n').toUtf8());
    auto main = StartWindow();
    QAccessibleInterface* waveform =
        QAccessible::queryAccessibleInterface(ControlOf<QWidget>(*main, "ImageDisplay"));
    ASSERT_TRUE(waveform);
    // The accessible name stays "Waveform", while the description follows what is shown: a file,
    // or nothing after ClearDisplay.
    EXPECT_EQ(waveform->text(QAccessible::Name), "Waveform");
    EXPECT_EQ(waveform->text(QAccessible::Description), "No recording");
    main->OpenRecordFile(file);
    EXPECT_EQ(waveform->text(QAccessible::Description), "A recording from a file");
    main->ClearDisplay();
    EXPECT_EQ(waveform->text(QAccessible::Description), "No recording");
}
} // namespace
