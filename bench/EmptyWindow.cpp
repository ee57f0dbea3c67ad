// The yardstick of start_bench: an empty Qt window of the main window's size,
// shown as soon as the toolkit is up.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(840, 649);
    window.show();
    return app.exec();
}
