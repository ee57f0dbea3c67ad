// Recording files on a desktop of their own: named on the command line or
// dropped with the pointer, drawn on the screen at once without the print
// question, and saved back as text through the save dialog that the stored
// choice opens.
#include "ProgramFixture.h"
#include "ScreenAndPointer.h"
#include "TestFiles.h"
#include "TestRecording.h"
#include "shell/RecordFile.h"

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
    QStringList saved;
    ASSERT_TRUE(ReadRecordFile(folder + "/saved.txt", saved, nullptr));
    EXPECT_EQ(saved, recording);

    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
    EXPECT_TRUE(ReadText(folder + "/cwd/TQ5Print.ini").contains("FileFilter=4\n"));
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
