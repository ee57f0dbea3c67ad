#include "WaveformImage.h"

#include "DisplayPalette.h"

#include <algorithm>

namespace {
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
// 96 dpi, the resolution the image's label sizes are designed for.
constexpr int kDotsPerMeter = 3780;
// Left, right and top: frame plus one pixel of white margin.
constexpr int kPlotMargin = 2;
} // namespace

int ClampDotSize(int dotSize)
{
    return std::clamp(dotSize, kMinDotSize, kMaxDotSize);
}

QSize WaveformImageSize(int dotSize)
{
    const int s = ClampDotSize(dotSize);
    return QSize(kPictureColumns * s + 4, kPictureRows * s + 47);
}

bool ClearWaveformImage(QImage& image, int dotSize)
{
    const QSize size = WaveformImageSize(dotSize);
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(kWhite);
    const int w = image.width();
    const int h = image.height();
    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(0)), w, kBlack);
    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(h - 1)), w, kBlack);
    for (int y = 1; y < h - 1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        line[0] = kBlack;
        line[w - 1] = kBlack;
    }
    return true;
}

void PlotPixelRow(QImage& image, const PixelRow& row, int dotSize, bool reverseBW, int plotX, int plotY)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int s = ClampDotSize(dotSize);
    const int64_t w = image.width();
    const int64_t h = image.height();
    // 64-bit so that a cursor far outside the image cannot overflow.
    const int64_t top = std::max<int64_t>(int64_t(plotY) + kPlotMargin, 0);
    const int64_t bottom = std::min<int64_t>(int64_t(plotY) + kPlotMargin + s, h);
    if (top >= bottom)
        return;

    QRgb* first = reinterpret_cast<QRgb*>(image.scanLine(int(top)));
    const int64_t rowLeft = int64_t(plotX) + kPlotMargin;
    const int64_t spanLeft = std::max<int64_t>(rowLeft, 0);
    const int64_t spanRight = std::min<int64_t>(rowLeft + int64_t(kPictureColumns) * s, w);
    if (spanLeft >= spanRight)
        return;
    for (int c = 0; c < kPictureColumns; ++c) {
        const int64_t x0 = rowLeft + int64_t(c) * s;
        const int64_t left = std::max<int64_t>(x0, 0);
        const int64_t right = std::min<int64_t>(x0 + s, w);
        if (left < right)
            std::fill(first + left, first + right, DisplayPalette::PlotColour(row[c], reverseBW));
    }
    // The lower pixel rows of the squares repeat the first; only the span the
    // squares cover is copied, so the frame beside them stays as it is.
    for (int64_t y = top + 1; y < bottom; ++y)
        std::copy(first + spanLeft, first + spanRight,
                  reinterpret_cast<QRgb*>(image.scanLine(int(y))) + spanLeft);
}
