#include "AnnotationHeader.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {
constexpr int kLabelTop = 490;
constexpr int kNameLeft = 10;
constexpr int kDateLeft = 160;
constexpr int kNotesLeft = 300;
// 12 points at 96 dpi.
constexpr int kLabelPixelSize = 16;
// Between a text that ran past the next one's place and that next text.
constexpr int kGap = 12;
// The frame around the image stays clear of text.
constexpr int kRightMargin = 4;

// A text cell in the way a top-aligned text output paints its background:
// the advance width by the line height, widened to hold every glyph pixel.
// A text that would run past right is cut with an ellipsis. Returns where
// the cell ends on the right.
int DrawLabel(QPainter& painter, const QFontMetrics& metrics, int left, int top, int right, QString text)
{
    if (left + metrics.boundingRect(text).right() + 1 > right)
        text = metrics.elidedText(text, Qt::ElideRight, std::max(0, right - left - 1));
    const int baseline = top + metrics.ascent();
    QRect cell(left, top, metrics.horizontalAdvance(text), metrics.height());
    cell |= metrics.boundingRect(text).translated(left, baseline);
    painter.fillRect(cell, Qt::white);
    painter.drawText(left, baseline, text);
    return cell.right() + 1;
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
    // Only a line the image shows is fitted to its width; one below a small
    // image is clipped whole, as the bare labels always were.
    const int right = kLabelTop < image.height() ? image.width() - kRightMargin : INT_MAX;
    // The labels keep their places; a text with a value that runs past the
    // next label's place pushes that label along rather than under it, and
    // what does not fit the line is cut with an ellipsis (the whole note is
    // in the archive; the band holds one line).
    const int nameEnd = DrawLabel(painter, metrics, kNameLeft, kLabelTop, right, name);
    const int dateEnd =
        DrawLabel(painter, metrics, std::max(kDateLeft, nameEnd + kGap), kLabelTop, right, date);
    DrawLabel(painter, metrics, std::max(kNotesLeft, dateEnd + kGap), kLabelTop, right, notes);
}
