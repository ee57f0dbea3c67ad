// tq5grab WINDOW OUT.png: what the X server shows of a window (its id as
// xdotool gives it), saved as a PNG image, so that checks compare the
// screen's pixels with what the program should have drawn.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    bool isNumber = false;
    const WId window = arguments[1].toULongLong(&isNumber, 0);
    if (!isNumber)
        return 2;
    const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(window);
    return !shown.isNull() && shown.save(arguments[2], "PNG") ? 0 : 1;
}
