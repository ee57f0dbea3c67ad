/*
 * Computes the printed rectangle from the usable page, which is one pixel short of the page each
 * way, and a single scale factor, truncating every edge toward zero.
 */
#include "PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLandscapeLeft = 400.0;
constexpr double kLandscapeTop = 50.0;

int Trunc(double value)
{
    return int(std::trunc(value));
}
} // namespace

PrintRect LayoutPrintPage(int pageWidth, int pageHeight, bool landscape, int imageWidth, int imageHeight)
{
    const int pw = pageWidth - 1;
    const int ph = pageHeight - 1;
    if (pw <= 0 || ph <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return PrintRect{};
    const double w = imageWidth;
    const double h = imageHeight;
    // The tighter ratio wins: 640 by 480 into 3000 by 3000 usable gives min(4.6875, 6.25), a
    // scaled 3000 by 2250.
    const double k = std::min(pw / w, ph / h);
    const double dw = float(k * w);
    const double dh = float(k * h);

    PrintRect rect;
    if (landscape) {
        rect.Left = Trunc(kLandscapeLeft);
        rect.Top = Trunc(kLandscapeTop);
        rect.Right = Trunc(dw + kLandscapeLeft);
        rect.Bottom = Trunc(dh + kLandscapeTop);
    } else {
        // Half the spare width goes to the left: 3000 usable with 2000 scaled gives a left edge of
        // 500.
        rect.Left = Trunc((pw - dw) * 0.5);
        rect.Top = 0;
        rect.Right = Trunc(dw + rect.Left);
        rect.Bottom = Trunc(dh);
    }
    return rect;
}
