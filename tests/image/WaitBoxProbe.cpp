// Shows the wait box on the X display for the window-manager check: tells its
// window id, then after every close event the box receives whether the box is
// still shown.
#include "image/FrmWait.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {
class CloseReporter : public QObject {
public:
    explicit CloseReporter(TFrmWait& box) : box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::Close)
            QTimer::singleShot(0, this, [this] {
                std::printf("after close: %s\n", box_.isVisible() ? "shown" : "hidden");
                std::fflush(stdout);
            });
        return false;
    }

private:
    TFrmWait& box_;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFrmWait box;
    CloseReporter reporter(box);
    box.show();
    std::printf("window %llu\n", static_cast<unsigned long long>(box.winId()));
    std::fflush(stdout);
    return app.exec();
}
