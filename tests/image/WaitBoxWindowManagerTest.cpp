// The wait box under a real window manager (openbox beside the X server the
// test runs in): no title bar of the manager's and so no buttons on it, and
// the manager's close (Alt+F4, as its close button would) does not remove it.
#include "QtPrinters.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace {
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The next line the process prints, or an empty text after the time-out.
QString NextLine(QProcess& process, int timeoutMs = 20000)
{
    while (!process.canReadLine())
        if (!process.waitForReadyRead(timeoutMs))
            return QString();
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

// Ends a helper process at the end of the test, whatever happened.
struct Stopped {
    QProcess& process;
    ~Stopped()
    {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// Frame extents the window manager put on a window (left, right, top,
// bottom), once it has managed it.
QString FrameExtents(const QString& window)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString out = RunTool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
        const QRegularExpressionMatch match = QRegularExpression("= (.*)$").match(out);
        if (match.hasMatch())
            return match.captured(1);
        QThread::msleep(100);
    }
    ADD_FAILURE() << "xprop said: " << RunTool("xprop", {"-id", window}).toStdString();
    return QString();
}

TEST(WaitBoxUnderAWindowManager, HasNoTitleBarButtonsAndRefusesTheManagersClose)
{
    for (const char* tool : {"openbox", "xprop", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << "needs " << tool;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X server";
    QProcess manager;
    Stopped stopManager{manager};
    manager.start("openbox", {"--replace"});
    ASSERT_TRUE(manager.waitForStarted());
    // The manager announces itself on the root window once it runs.
    for (int attempt = 0; !RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
         ++attempt) {
        ASSERT_LT(attempt, 100) << "openbox did not start";
        QThread::msleep(100);
    }

    QProcess probe;
    Stopped stopProbe{probe};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    probe.setProcessEnvironment(environment);
    probe.start(TQ5_WAITBOX_PROBE_PATH, {});
    const QString line = NextLine(probe);
    ASSERT_TRUE(line.startsWith("window ")) << line.toStdString();
    const QString window = line.mid(7);

    // No frame of the manager's: nothing above the box where buttons could be.
    EXPECT_EQ(FrameExtents(window), "0, 0, 0, 0");
    EXPECT_TRUE(RunTool("xprop", {"-id", window, "WM_NAME"}).contains("\"Message\""));

    RunTool("xdotool", {"windowactivate", "--sync", window});
    RunTool("xdotool", {"key", "--clearmodifiers", "alt+F4"});
    EXPECT_EQ(NextLine(probe), "after close: shown");
    EXPECT_TRUE(
        RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Message$"}).split('\n').contains(window));
}
} // namespace
