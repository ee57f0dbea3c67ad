// Renders the program's icon at the sizes the desktop's icon theme expects,
// so that the installed PNG icons always come from the one SVG source.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "Usage: tq5icons ICON.svg OUTPUT-FOLDER SIZE...\n");
        return 2;
    }
    // The offscreen platform lets QGuiApplication start without a display, so the tool runs where
    // no desktop is present; it has to be set before the application object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tq5icons: %s is not a readable SVG file\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so "abc" fails the range check below just
        // as "0" or "2048" does; icons written for earlier sizes stay on disk.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "tq5icons: %s is not an icon size\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // Filling with transparent first keeps the parts the SVG does not paint clear, instead of
        // holding whatever the new image's memory held.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a target rectangle, render scales the SVG to the painter's whole device, here
        // the size-by-size image.
        renderer.render(&painter);
        painter.end();
        const QString name = output.filePath(QStringLiteral("tq5print-%1.png").arg(size));
        if (!image.save(name, "PNG")) {
            std::fprintf(stderr, "tq5icons: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
