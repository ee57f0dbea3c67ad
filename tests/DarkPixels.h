#pragma once

#include <QImage>

// Dark pixels (all channels below 64) inside [x0, x1) x [y0, y1): where the
// labels and names of a drawn or printed waveform stand.
inline int DarkPixels(const QImage& image, int x0, int y0, int x1, int y1)
{
    int dark = 0;
    for (int y = y0; y < y1 && y < image.height(); ++y)
        for (int x = x0; x < x1 && x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            dark += qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64;
        }
    return dark;
}
