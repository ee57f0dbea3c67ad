// What the program tells the user about the device while it works with it:
// the progress of a read at the line's real pace, and a port the user may
// not open.
#include "ProgramFixture.h"

#include <QRegularExpression>

#include <algorithm>
#include <csignal>

namespace {

// The rows received that the wait box showed, in order.
std::vector<int> ShownRows(const QString& progressLog)
{
    static const QRegularExpression line(QStringLiteral("^(\\d+) of 240 rows, (\\d+) s left$"));
    std::vector<int> rows;
    for (const QString& text : ReadText(progressLog).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        EXPECT_TRUE(m.hasMatch()) << text.toStdString();
        if (m.hasMatch())
            rows.push_back(m.captured(1).toInt());
    }
    return rows;
}

// The rows shown have risen twice since the read began.
bool RoseTwice(const std::vector<int>& rows)
{
    int rises = 0;
    for (size_t i = 1; i < rows.size(); ++i)
        rises += rows[i] > rows[i - 1] ? 1 : 0;
    return rises >= 2;
}

TEST_F(ProgramTest, WaitBoxShowsTheReadRisingAtTheLinesRealPace)
{
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator)); // 9600 baud: 80 s for a recording
    QProcess& program = Start();
    ASSERT_FALSE(WaitForMainWindow().isEmpty());

    ASSERT_TRUE(WaitFor([&] { return RoseTwice(ShownRows(progressLog)); }, 30000))
        << ReadText(progressLog).toStdString() << ReadText(SimulatorLog()).toStdString();
    EXPECT_FALSE(Windows("^Message$").isEmpty()) << "the progress is the wait box's";
    const std::vector<int> rows = ShownRows(progressLog);
    EXPECT_EQ(rows.front(), 0) << "a read starts at nothing";
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << ReadText(progressLog).toStdString();
    EXPECT_LT(rows.back(), 240) << "seen while the recording arrives";

    ExpectEndsInOrderOnSigterm(program);
    Quit(simulator);
}

TEST_F(ProgramTest, PortTheUserMayNotOpenIsExplainedOnceARunAndNamesItsNode)
{
    // Root may open any node; the program runs as a user who may not.
    RunAsAnotherUser();
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator, {"--full-speed"}));
    const QString node = folder + "/dev/ttyUSB0";
    const QByteArray target = QFileInfo(node).canonicalFilePath().toLocal8Bit();
    ASSERT_EQ(::chmod(target.constData(), 0), 0);
    const auto notices = [&] { return ReadText(messageLog).count("is not allowed to open the serial port"); };

    QProcess& first = Start();
    ASSERT_TRUE(WaitFor([&] { return notices() == 1; }, 20000)) << ReadText(messageLog).toStdString();
    const QString log = ReadText(messageLog);
    static const QRegularExpression named("the serial port COM\\d+ \\(" + QRegularExpression::escape(node) +
                                          "\\)\\.");
    EXPECT_TRUE(named.match(log).hasMatch()) << log.toStdString();
    EXPECT_TRUE(log.startsWith("Message.\t")) << log.toStdString();
    EXPECT_FALSE(WaitForBox().isEmpty()) << "the notice is a message box";
    // The port is tried again every second or so; the notice stays one.
    QThread::msleep(5000);
    EXPECT_EQ(notices(), 1) << ReadText(messageLog).toStdString();
    EXPECT_TRUE(SimulatorCommands().isEmpty());

    // Access granted while the notice is still up: the link has gone on
    // trying and reads the device.
    ASSERT_EQ(::chmod(target.constData(), 0600), 0);
    EXPECT_TRUE(WaitFor([&] { return ReadText(messageLog).contains("Printing waveform?"); }))
        << ReadText(SimulatorLog()).toStdString();
    EXPECT_EQ(notices(), 1);

    // The next run has not been told yet.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    first.waitForFinished();
    ASSERT_EQ(::chmod(target.constData(), 0), 0);
    Start();
    EXPECT_TRUE(WaitFor([&] { return notices() == 2; }, 20000)) << ReadText(messageLog).toStdString();
    Quit(simulator);
}

} // namespace
