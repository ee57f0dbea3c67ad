// Recording files on a desktop of their own: named on the command line or
// dropped with the pointer, drawn on the screen at once without the print
// question, and saved back as text through the save dialog that the stored
// choice opens.
#include "ProgramFixture.h"
#include "TestFiles.h"
#include "TestRecording.h"
#include "shell/RecordFile.h"

#include <QImage>
#include <QThread>

namespace {
// The waveform's place in the main window.
constexpr int ImageX = 187, ImageY = 120;
// The Save button's middle.
constexpr int SaveX = 187 + 93 + 70, SaveY = 28 + 20;

// What the screen shows of the window's waveform; null when it could not be taken.
QImage ShownWaveform(const QString& window, const QString& folder)
{
    const QString file = folder + "/shown.png";
    QFile::remove(file);
    RunTool(QStringLiteral(TQ5_GRAB_PATH), {window, file}, 10000);
    const QImage shown(file);
    if (shown.isNull())
        return {};
    return shown.copy(ImageX, ImageY, 644, 527).convertToFormat(QImage::Format_RGB32);
}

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

    QProcess source;
    source.start(QStringLiteral(TQ5_DRAG_SOURCE_PATH), {folder + "/scan.txt"});
    const QString sourceWindow = WaitForWindow("^tq5dragsource$");
    ASSERT_FALSE(sourceWindow.isEmpty());
    RunTool("xdotool", {"mousemove", "--window", sourceWindow, "80", "60"});
    QThread::msleep(200);
    RunTool("xdotool", {"mousedown", "1"});
    // The drag follows the pointer's moves onto the waveform.
    for (const int x : {250, 350, 450, 500}) {
        QThread::msleep(150);
        RunTool("xdotool", {"mousemove", "--window", window, QString::number(x), "300"});
    }
    QThread::msleep(300);
    RunTool("xdotool", {"mouseup", "1"});

    const QImage expected = TestRecording::Draw(recording, 2, false);
    QImage shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ShownWaveform(window, folder)) == expected; }, 10000))
        << "the screen shows " << (shown.isNull() ? "nothing" : "another picture");
    EXPECT_FALSE(ReadText(messageLog).contains("Printing waveform?")) << ReadText(messageLog).toStdString();
    source.kill();
    source.waitForFinished();

    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
}
} // namespace
