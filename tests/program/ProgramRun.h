#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <functional>
#include <grp.h>
#include <unistd.h>

// Runs a command to the end and gives its standard output.
inline QString RunTool(const QString& program, const QStringList& arguments, int timeoutMs = 5000,
                       bool withErrors = false)
{
    QProcess process;
    if (withErrors)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Switches a freshly forked child to `user` (and the group of the same
// number, with no others) before it runs the program; a child that cannot
// switch ends at once rather than run as root.
inline void BecomeUser(uid_t user)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
        ::_exit(127);
}

// Polls until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Ends a process started for a check: asked first, as a session's end
// asks, then killed when it does not go within a few seconds.
inline void EndProcess(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished();
    }
}

// The first line a started process writes on its standard output (a
// server announcing where it listens), trimmed; empty when it wrote none in
// time or ended first.
inline QByteArray FirstLineOf(QProcess& process, int timeoutMs)
{
    QByteArray printed;
    WaitFor(
        [&] {
            process.waitForReadyRead(100);
            printed += process.readAllStandardOutput();
            return printed.contains('\n') || process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    return printed.left(printed.indexOf('\n')).trimmed();
}

// The X windows whose title matches the pattern (a regular expression).
inline QStringList Windows(const QString& titlePattern)
{
    const QString out = RunTool("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
    return out.isEmpty() ? QStringList() : out.split('\n');
}

inline QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The window that has the keyboard focus, as the window manager gave it.
inline QString ActiveWindow()
{
    return RunTool("xdotool", {"getactivewindow"}, 3000);
}

// What the window manager made of a window: "Normal", "Iconic" (minimised),
// or "Withdrawn" (hidden: the window manager no longer shows it anywhere).
inline QString WindowState(const QString& window)
{
    const QString out = RunTool("xprop", {"-id", window, "WM_STATE"}, 3000);
    for (const QString state : {"Normal", "Iconic", "Withdrawn"})
        if (out.contains("window state: " + state))
            return state;
    return "Withdrawn";
}

// Answers a message box with a key on the keyboard, as the user does: the
// window manager must have given the box the focus, and the key goes to
// whatever has it. A key pressed just as the box took the focus may be
// lost; then it is pressed again.
inline bool AnswerBox(const QString& box, const QString& key, const QString& titlePattern = "^Message\\.$")
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!WaitFor([&] { return ActiveWindow() == box; }, 10000))
            return false;
        RunTool("xdotool", {"key", key}, 3000);
        if (WaitFor([&] { return !Windows(titlePattern).contains(box); }, 3000))
            return true;
    }
    return false;
}

// Clicks a mouse button where the pointer is, as often as asked, after a
// moment for the pointer's move to arrive.
inline void ClickHere(int clicks = 1, const QString& button = "1")
{
    QThread::msleep(100);
    RunTool("xdotool", {"click", "--repeat", QString::number(clicks), "--delay", "80", button}, 3000);
}

// Clicks at a point of the screen.
inline void ClickAtScreen(QPoint point, int clicks = 1, const QString& button = "1")
{
    RunTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y())}, 3000);
    ClickHere(clicks, button);
}

// Clicks at a point of the window, in its own coordinates.
inline void ClickAt(const QString& window, int x, int y)
{
    RunTool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y)}, 3000);
    ClickHere();
}

// The middle of the program's icon in the tray, on the screen; null when the
// tray holds no icon of the program's. The icon is a small window of the
// program's that the tray host has taken in among its own.
inline QPoint TrayIconAt()
{
    const QStringList panels =
        RunTool("xdotool", {"search", "--onlyvisible", "--class", "^trayer$"}).split('\n');
    const QString tree = RunTool("xwininfo", {"-tree", "-id", panels.first()}, 3000);
    static const QRegularExpression icon(
        R"re("tq5print" "[^"]*"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))re");
    const QRegularExpressionMatch m = icon.match(tree);
    if (!m.hasMatch())
        return {};
    return {m.captured(3).toInt() + m.captured(1).toInt() / 2,
            m.captured(4).toInt() + m.captured(2).toInt() / 2};
}
