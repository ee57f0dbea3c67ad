// How long the main window takes to draw a received recording at dot size 2,
// with the event loop turned after every row as the window does, so the
// picture grows on the screen. Runs on Qt's offscreen platform.
#include "TestPicture.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TQ5_SYSFS_ROOT", root.path().toLocal8Bit().constData(), 1);
    setenv("TQ5_DEV_ROOT", root.path().toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", root.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    TFrmMain main(TFrmMainOptions{{"tq5print"}, false});
    main.show();

    const std::vector<uint8_t> picture = BuiltInTestPicture();
    static const char digits[] = "0123456789abcdef";
    QStringList lines;
    for (int r = 0; r < 240; ++r) {
        QString line;
        for (int c = 0; c < 320; ++c) {
            const uint8_t v = picture[static_cast<size_t>(r * 320 + c)];
            line += QLatin1Char(digits[v >> 4]);
            line += QLatin1Char(digits[v & 15]);
        }
        lines << line;
    }
    lines << "ZE";
    main.Link().LoadRecording(lines);

    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
        const auto start = std::chrono::steady_clock::now();
        main.DrawRecording(); // not connected: no print question afterwards
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("main window draws a full recording at dot size 2 (240 rows, events handled after each): "
                "median %.2f ms, best %.2f ms\n",
                times[times.size() / 2], times.front());
    return 0;
}
