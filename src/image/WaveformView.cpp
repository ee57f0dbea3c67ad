#include "WaveformView.h"

#include "WaveformImage.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kDefaultDotSize = 2;
}

WaveformView::WaveformView(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted from the image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ClearWaveformImage(image_, kDefaultDotSize);
    Refresh();
}

void WaveformView::Refresh()
{
    if (size() != image_.size()) {
        setFixedSize(image_.size());
        updateGeometry();
    }
    update();
}

void WaveformView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
    // A null image (out of memory) leaves nothing to show but must not leave
    // stale pixels behind under the opaque-paint promise.
    if (image_.isNull())
        painter.fillRect(event->rect(), palette().window());
}
