#pragma once

#include "ProgramRun.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

// What the checks see of the screen and do with the pointer, through helper
// programs on the check's desktop.

// The waveform's place in the main window.
constexpr int WaveformX = 187, WaveformY = 120, WaveformWidth = 644, WaveformHeight = 527;

// What the screen shows of the window's waveform; null when it could not be
// taken. The picture is kept as a file in folder.
inline QImage ShownWaveform(const QString& window, const QString& folder)
{
    const QString file = folder + "/shown.png";
    QFile::remove(file);
    RunTool(QStringLiteral(TQ5_GRAB_PATH), {window, file}, 10000);
    const QImage shown(file);
    if (shown.isNull())
        return {};
    return shown.copy(WaveformX, WaveformY, WaveformWidth, WaveformHeight).convertToFormat(QImage::Format_RGB32);
}

// Drags a file from another program's window with the pointer and drops it
// on the window at (x, y), by default on the waveform, as from a file
// manager: the button goes down on the other window, the pointer travels in
// steps, the button comes up over the point. False when the other window
// never came.
inline bool DragFileOntoWindow(const QString& file, const QString& window, int x = 500, int y = 300)
{
    QProcess source;
    source.start(QStringLiteral(TQ5_DRAG_SOURCE_PATH), {file});
    const QString sourceWindow = [] {
        QString found;
        WaitFor([&] {
            const QStringList windows = Windows("^tq5dragsource$");
            found = windows.isEmpty() ? QString() : windows.first();
            return !found.isEmpty();
        });
        return found;
    }();
    if (!sourceWindow.isEmpty()) {
        RunTool("xdotool", {"mousemove", "--window", sourceWindow, "80", "60"});
        QThread::msleep(200);
        RunTool("xdotool", {"mousedown", "1"});
        // The drag follows the pointer's moves onto the point.
        for (const int step : {-250, -150, -50, 0}) {
            QThread::msleep(150);
            RunTool("xdotool", {"mousemove", "--window", window, QString::number(x + step), QString::number(y)});
        }
        QThread::msleep(300);
        RunTool("xdotool", {"mouseup", "1"});
        // The window takes the files while it handles the drop; give the
        // exchange its time before the source goes.
        QThread::msleep(1500);
    }
    source.kill();
    source.waitForFinished();
    return !sourceWindow.isEmpty();
}
