// A file dropped on the window while the device's recording arrives at the
// line's real pace never takes its place: the drop is refused with a
// notice, and the picture drawn and offered is the device's, to the pixel.
#include "ProgramFixture.h"
#include "ScreenAndPointer.h"
#include "TestFiles.h"
#include "TestPicture.h"
#include "TestRecording.h"

#include <QImage>
#include <QRegularExpression>


namespace {
// Rows the wait box has shown so far.
int RowsShown(const QString& progressLog)
{
    static const QRegularExpression line(QStringLiteral("(\\d+) of 240 rows"));
    int rows = 0;
    for (const QRegularExpressionMatch& m : line.globalMatch(ReadText(progressLog)))
        rows = std::max(rows, m.captured(1).toInt());
    return rows;
}

TEST_F(ProgramTest, DropDuringAReadAtTheLinesPaceKeepsTheDevicesRecording)
{
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    const QStringList device = TestRecording::Recording(
        [&picture](int c, int r) { return picture[size_t(r * kPictureColumns + c)]; });
    const QString dropped = folder + "/dropped.txt";
    TestFiles::Write(dropped, TestRecording::Recording(TestRecording::DopplerPixel).join('\n').toLatin1());

    // Unticked Reverse B/W asks for no redraw at start.
    TestFiles::Write(folder + "/cwd/TQ5Print.ini", "[Settings]\nReverseBL=0\n");
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator)); // 9600 baud: 80 s for a recording
    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return RowsShown(progressLog) >= 10; }, 40000))
        << ReadText(progressLog).toStdString();

    // Dropped on the waveform's top, where the wait box in the middle of the
    // screen leaves it to be seen.
    ASSERT_TRUE(DragFileOntoWindow(dropped, window, 400, 140));
    const QString notice = WaitForBox();
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_TRUE(ReadText(messageLog).contains("is being read") && ReadText(messageLog).contains(dropped))
        << ReadText(messageLog).toStdString();
    EXPECT_LT(RowsShown(progressLog), 240) << "refused while the recording arrives";
    ASSERT_TRUE(AnswerBox(notice, "Return"));

    // The recording ends and is offered; the answer is No.
    ASSERT_TRUE(WaitFor([&] { return ReadText(messageLog).contains("Printing waveform?"); }, 100000))
        << ReadText(progressLog).toStdString();
    const QString question = WaitForBox();
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(AnswerBox(question, "Escape"));

    // What the screen shows is the device's recording, to the pixel, and
    // not the dropped one.
    const QImage expected = TestRecording::Draw(device, 2, false);
    QImage shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ShownWaveform(window, folder)) == expected; }, 10000))
        << "the screen shows " << (shown.isNull() ? "nothing" : "another picture");
    EXPECT_NE(shown, TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 2, false));

    ExpectEndsInOrderOnSigterm(program);
    Quit(simulator);
}
} // namespace
