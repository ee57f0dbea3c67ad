#include "AnnotationHeader.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kLabelTop = 490;
constexpr int kNameLeft = 10;
constexpr int kDateLeft = 160;
constexpr int kNotesLeft = 300;
// 12 points at 96 dpi.
constexpr int kLabelPixelSize = 16;

// A text cell in the way a top-aligned text output paints its background:
// the advance width by the line height, widened to hold every glyph pixel.
void DrawLabel(QPainter& painter, const QFontMetrics& metrics, int left, int top, const QString& text)
{
    const int baseline = top + metrics.ascent();
    QRect cell(left, top, metrics.horizontalAdvance(text), metrics.height());
    cell |= metrics.boundingRect(text).translated(left, baseline);
    painter.fillRect(cell, Qt::white);
    painter.drawText(left, baseline, text);
}
} // namespace

void DrawAnnotationHeader(QImage& image, bool visible, const QString& name, const QString& date,
                          const QString& notes)
{
    if (image.isNull())
        return;
    QFont font;
    font.setPixelSize(kLabelPixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(visible ? Qt::black : Qt::white);
    const QFontMetrics metrics(font, &image);
    DrawLabel(painter, metrics, kNameLeft, kLabelTop, name);
    DrawLabel(painter, metrics, kDateLeft, kLabelTop, date);
    DrawLabel(painter, metrics, kNotesLeft, kLabelTop, notes);
}
