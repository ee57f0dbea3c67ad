#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <functional>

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

// Presses a key in the window, as the user would with it focused. There is
// no window manager: the focus is set directly, without waiting for it,
// since a wait for a window that has just gone would never end.
inline void PressKey(const QString& window, const QString& key)
{
    RunTool("xdotool", {"windowfocus", window}, 3000);
    QThread::msleep(100);
    RunTool("xdotool", {"key", "--clearmodifiers", key}, 3000);
}

// Answers a message box with a key, pressing again while the box is still
// there: a key pressed before the box took the focus goes nowhere.
inline bool AnswerBox(const QString& box, const QString& key)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        PressKey(box, key);
        if (WaitFor(
                [&] {
                    return !RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Message\\.$"})
                                .split('\n')
                                .contains(box);
                },
                2000))
            return true;
    }
    return false;
}

// Clicks at a point of the window, in its own coordinates.
inline void ClickAt(const QString& window, int x, int y)
{
    RunTool("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y)}, 3000);
    QThread::msleep(100);
    RunTool("xdotool", {"click", "1"}, 3000);
}
