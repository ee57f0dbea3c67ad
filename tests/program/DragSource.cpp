// tq5dragsource FILE: a small window titled "tq5dragsource" that starts a
// drag of FILE when the mouse button is pressed on it, as a file manager
// does, so that checks drop a file on the program with the real pointer.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {
class DragSource : public QWidget {
public:
    explicit DragSource(const QString& file) : file_(file)
    {
        setWindowTitle(QStringLiteral("tq5dragsource"));
        setFixedSize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString file_;
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (QApplication::arguments().size() != 2)
        return 2;
    DragSource source(QApplication::arguments().at(1));
    source.move(0, 0);
    source.show();
    return app.exec();
}
