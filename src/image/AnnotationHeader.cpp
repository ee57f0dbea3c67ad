#include "AnnotationHeader.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kLabelTop = 490;
constexpr int kNameLeft = 10;
constexpr int kDateLeft = 160;
constexpr int kNotesLeft = 300;
// 12 points at 96 dpi.
constexpr int kLabelPixelSize = 16;
// Between a text that ran past the next one's place and that next text.
constexpr int kGap = 12;
// The frame the plot draws around the image stays clear of text.
constexpr int kRightMargin = 2;

// A text cell in the way a top-aligned text output paints its background:
// the advance width by the line height, widened to hold every glyph pixel.
// Returns where the cell ends on the right.
int DrawLabel(QPainter& painter, const QFontMetrics& metrics, int left, int top, const QString& text)
{
    const int baseline = top + metrics.ascent();
    QRect cell(left, top, metrics.horizontalAdvance(text), metrics.height());
    cell |= metrics.boundingRect(text).translated(left, baseline);
    painter.fillRect(cell, Qt::white);
    painter.drawText(left, baseline, text);
    return cell.right() + 1;
}

// The longest start of text, cut at a space where one is, that fits width.
qsizetype FittingLength(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text.size();
    // The advance grows with the length, so halving finds the cut quickly
    // even for a note of many thousand characters.
    qsizetype fits = 0, over = text.size();
    while (over - fits > 1) {
        const qsizetype middle = (fits + over) / 2;
        (metrics.horizontalAdvance(text.left(middle)) <= width ? fits : over) = middle;
    }
    if (fits == text.size())
        return fits;
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), fits);
    return space > 0 ? space : fits;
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
    // The labels keep their places; a text with a value that runs past the
    // next label's place pushes that label along rather than under it.
    const int nameEnd = DrawLabel(painter, metrics, kNameLeft, kLabelTop, name);
    const int dateLeft = std::max(kDateLeft, nameEnd + kGap);
    const int dateEnd = DrawLabel(painter, metrics, dateLeft, kLabelTop, date);
    const int notesLeft = std::max(kNotesLeft, dateEnd + kGap);
    const int right = image.width() - kRightMargin;
    const qsizetype first = FittingLength(metrics, notes, right - notesLeft);
    DrawLabel(painter, metrics, notesLeft, kLabelTop, notes.left(first));
    // A note too long for the line goes on below it, from the left, and is
    // cut with an ellipsis where the image ends.
    const QString rest = notes.mid(first).trimmed();
    if (!rest.isEmpty())
        DrawLabel(painter, metrics, kNameLeft, kLabelTop + metrics.height(),
                  metrics.elidedText(rest, Qt::ElideRight, right - kNameLeft));
}
