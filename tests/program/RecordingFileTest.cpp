// Recording files on a desktop of their own: named on the command line or
// dropped with the pointer, drawn on the screen at once without the print
// question, and saved back as text through the save dialog that the stored
// choice opens.
#include "image/RecordingFile.h"
#include "ProgramFixture.h"
#include "ScreenAndPointer.h"
#include "TestFiles.h"
#include "TestRecording.h"

#include <QImage>
#include <QThread>

namespace {
// The Save button's middle.
constexpr int SaveX = 187 + 93 + 70, SaveY = 28 + 20;

TEST_F(ProgramTest, RecordingOnTheCommandLineIsDrawnAtOnceAndSavedBackAsText)
{
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/scan.txt", (recording.join('\n') + '\n').toUtf8());
    // Unticked Reverse B/W asks for no redraw at start; 4 is the recording text.
    TestFiles::Write(folder + "/cwd/TQ5Print.ini", "[Settings]\nReverseBL=0\nFileFilter=4\n");

    QProcess& program = Start({folder + "/scan.txt"});
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    const QImage expected = TestRecording::Draw(recording, 2, false);
    QImage shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ShownWaveform(window, folder)) == expected; }, 10000))
        << "the screen shows " << (shown.isNull() ? "nothing" : "another picture");
    EXPECT_FALSE(ReadText(messageLog).contains("Printing waveform?")) << ReadText(messageLog).toStdString();

    ClickAt(window, SaveX, SaveY);
    const QString dialog = WaitForWindow("^Save As$");
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == dialog; }, 10000));
    // The name field has the focus and the offered name selected.
    RunTool("xdotool", {"key", "ctrl+a"});
    RunTool("xdotool", {"type", "--delay", "20", folder + "/saved"}, 30000);
    RunTool("xdotool", {"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(folder + "/saved.txt"); }, 10000))
        << "no recording text written; the folder holds " << QDir(folder).entryList().join(" ").toStdString();
    const RecordingFileCheck saved = ReadRecordingFile(folder + "/saved.txt");
    ASSERT_TRUE(saved.Complete()) << DescribeRecordingFault(saved).toStdString();
    EXPECT_EQ(saved.lines, recording);

    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
    EXPECT_TRUE(ReadText(folder + "/cwd/TQ5Print.ini").contains("FileFilter=4\n"));
}
// A recording with one bad digit in row 5, named on the command line and
// then dropped with the pointer on the good recording shown: each time a box
// names the file and the fault, and the screen keeps what it showed.
TEST_F(ProgramTest, DamagedRecordingIsRefusedAndTheShownOneStays)
{
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/good.txt", (recording.join('\n') + '\n').toUtf8());
    QStringList damaged = recording;
    damaged[4][16] = 'g';
    TestFiles::Write(folder + "/bad.txt", (damaged.join('\n') + '\n').toUtf8());
    TestFiles::Write(folder + "/cwd/TQ5Print.ini", "[Settings]\nReverseBL=0\n");
    const QString fault = folder + "/bad.txt: line 5, column 17: “g” is not a hexadecimal digit";

    QProcess& named = Start({folder + "/bad.txt"});
    const QString first = WaitForMainWindow();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(AnswerBox(WaitForBox(), "Return"));
    EXPECT_TRUE(ReadText(messageLog).contains(fault)) << ReadText(messageLog).toStdString();
    ConfirmExitWithKey(first, "Return");
    ExpectEndsWithCodeZero(named);
    QFile::remove(messageLog);

    QProcess& program = Start({folder + "/good.txt"});
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    const QImage expected = TestRecording::Draw(recording, 2, false);
    ASSERT_TRUE(WaitFor([&] { return ShownWaveform(window, folder) == expected; }, 10000));
    ASSERT_TRUE(DragFileOntoWindow(folder + "/bad.txt", window));
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(ReadText(messageLog).contains(fault)) << ReadText(messageLog).toStdString();
    ASSERT_TRUE(AnswerBox(box, "Return"));
    EXPECT_EQ(ShownWaveform(window, folder), expected);

    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
}

// cd folder; tq5print rec.txt; Ctrl+S: the save dialog opens in that folder,
// so a bare name typed there saves beside the recording, though the settings
// name another folder.
TEST_F(ProgramTest, RecordingByARelativeNameIsSavedBesideIt)
{
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/cwd/rec.txt", (recording.join('\n') + '\n').toUtf8());
    TestFiles::Write(folder + "/cwd/TQ5Print.ini",
                     "[Settings]\nReverseBL=0\nFileFilter=4\nDirectory=" + folder.toUtf8() + "\n");

    QProcess& program = Start({"rec.txt"});
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    RunTool("xdotool", {"key", "--window", window, "ctrl+s"});
    const QString dialog = WaitForWindow("^Save As$");
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == dialog; }, 10000));
    RunTool("xdotool", {"key", "ctrl+a"});
    RunTool("xdotool", {"type", "--delay", "20", "again"}, 30000);
    RunTool("xdotool", {"key", "Return"});
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(folder + "/cwd/again.txt"); }, 10000))
        << "not saved beside the recording; the folder holds "
        << QDir(folder + "/cwd").entryList().join(" ").toStdString();

    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
    EXPECT_TRUE(ReadText(folder + "/cwd/TQ5Print.ini").contains("Directory=" + folder + "/cwd\n"));
}

// Started again with a file while it waits in the tray: the running window
// comes forward with the file drawn, and the second start, given a name
// relative to its own folder, says the file was handed over and ends with 1.
TEST_F(ProgramTest, SecondStartWithAFileShowsItInTheRunningWindow)
{
    ASSERT_TRUE(desktop->StartTray()) << desktop->Error().toStdString();
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/cwd/scan.txt", (recording.join('\n') + '\n').toUtf8());
    TestFiles::Write(folder + "/cwd/TQ5Print.ini", "[Settings]\nReverseBL=0\n");
    QProcess& first = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(CloseThroughTheWindowManager(window, "Withdrawn")) << WindowState(window).toStdString();

    QProcess& second = Start({"scan.txt"});
    EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Normal"; }, 10000))
        << WindowState(window).toStdString();
    // The second start's box may stand over the waveform: answered first.
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    const QString said = ReadText(messageLog);
    EXPECT_TRUE(said.contains(folder + "/cwd/scan.txt was handed to it")) << said.toStdString();
    ASSERT_TRUE(AnswerBox(box, "Return"));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    const QImage expected = TestRecording::Draw(recording, 2, false);
    QImage shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ShownWaveform(window, folder)) == expected; }, 10000))
        << "the screen shows " << (shown.isNull() ? "nothing" : "another picture");

    RunTool("xdotool", {"windowactivate", window});
    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(first);
}

// Dragged from another program's window with the pointer and dropped on the
// waveform, as from a file manager.
TEST_F(ProgramTest, RecordingDroppedWithThePointerIsDrawnAtOnce)
{
    const QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel);
    TestFiles::Write(folder + "/scan.txt", (recording.join('\n') + '\n').toUtf8());
    TestFiles::Write(folder + "/cwd/TQ5Print.ini", "[Settings]\nReverseBL=0\n");
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());

    ASSERT_TRUE(DragFileOntoWindow(folder + "/scan.txt", window));

    const QImage expected = TestRecording::Draw(recording, 2, false);
    QImage shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ShownWaveform(window, folder)) == expected; }, 10000))
        << "the screen shows " << (shown.isNull() ? "nothing" : "another picture");
    EXPECT_FALSE(ReadText(messageLog).contains("Printing waveform?")) << ReadText(messageLog).toStdString();

    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
}
} // namespace
