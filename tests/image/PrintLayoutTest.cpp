#include "image/PrintLayout.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const PrintRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {
struct LayoutCase {
    const char* what;
    int pageWidth;
    int pageHeight;
    bool landscape;
    int imageWidth;
    int imageHeight;
    PrintRect expected;
};

TEST(PrintLayout, PagesOfEveryShapeGetTheirRectangle)
{
    const LayoutCase cases[] = {
        {"portrait, width-limited", 4800, 6600, false, 644, 527, {0, 0, 4799, 3927}},
        {"portrait, height-limited", 5000, 3000, false, 644, 527, {667, 0, 4331, 2999}},
        {"landscape, runs off the bottom", 7016, 4960, true, 644, 527, {400, 50, 6459, 5009}},
        {"landscape", 6600, 4800, true, 644, 527, {400, 50, 6264, 4849}},
        {"dot size 1, portrait", 4800, 6600, false, 324, 287, {0, 0, 4799, 4250}},
        {"dot size 3, portrait", 4800, 6600, false, 964, 767, {0, 0, 4799, 3818}},
        {"page of the image's size plus one", 645, 528, false, 644, 527, {0, 0, 644, 527}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayoutPrintPage(c.pageWidth, c.pageHeight, c.landscape, c.imageWidth, c.imageHeight),
                  c.expected);
    }
}

TEST(PrintLayout, DegenerateSizesGiveAnEmptyRectangle)
{
    const PrintRect empty;
    EXPECT_EQ(LayoutPrintPage(1, 6600, false, 644, 527), empty);
    EXPECT_EQ(LayoutPrintPage(4800, 0, true, 644, 527), empty);
    EXPECT_EQ(LayoutPrintPage(-5, -5, false, 644, 527), empty);
    EXPECT_EQ(LayoutPrintPage(4800, 6600, false, 0, 527), empty);
    EXPECT_EQ(LayoutPrintPage(4800, 6600, false, 644, -1), empty);
}
} // namespace
