/*
 * Table test of LayoutPrintPage. Each row gives a page size in pixels, the orientation and an
 * image size, and expects an inclusive rectangle in which Right and Bottom are the last pixels
 * covered. PrintTo lets failures print rectangles as four numbers.
 */
#include "image/PrintLayout.h"
#include "NamedRows.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const PrintRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {
struct LayoutRow {
    std::string name;
    int pageWidth;
    int pageHeight;
    bool landscape;
    int imageWidth;
    int imageHeight;
    PrintRect expected;
};

class PrintLayout : public testing::TestWithParam<LayoutRow> {};

TEST_P(PrintLayout, PageGetsItsRectangle)
{
    const LayoutRow& c = GetParam();
    EXPECT_EQ(LayoutPrintPage(c.pageWidth, c.pageHeight, c.landscape, c.imageWidth, c.imageHeight),
              c.expected);
}

// Portrait rows either fill the page width (the top stays at 0) or fill the page height and are
// centred horizontally. Landscape rows start at 400, 50 and are not clipped: 5009 runs past a
// 4960-pixel page. Non-positive or one-pixel page or image sizes give a default PrintRect.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintLayout,
    testing::Values(LayoutRow{"PortraitWidthLimited", 4800, 6600, false, 644, 527, {0, 0, 4799, 3927}},
                    LayoutRow{"PortraitHeightLimited", 5000, 3000, false, 644, 527, {667, 0, 4331, 2999}},
                    LayoutRow{"LandscapeRunsOffTheBottom", 7016, 4960, true, 644, 527, {400, 50, 6459, 5009}},
                    LayoutRow{"Landscape", 6600, 4800, true, 644, 527, {400, 50, 6264, 4849}},
                    LayoutRow{"DotSize1Portrait", 4800, 6600, false, 324, 287, {0, 0, 4799, 4250}},
                    LayoutRow{"DotSize3Portrait", 4800, 6600, false, 964, 767, {0, 0, 4799, 3818}},
                    LayoutRow{"PageOfTheImagesSizePlusOne", 645, 528, false, 644, 527, {0, 0, 644, 527}},
                    // Degenerate sizes give an empty rectangle.
                    LayoutRow{"PageOnePixelWide", 1, 6600, false, 644, 527, {}},
                    LayoutRow{"PageWithoutHeight", 4800, 0, true, 644, 527, {}},
                    LayoutRow{"NegativePage", -5, -5, false, 644, 527, {}},
                    LayoutRow{"ImageWithoutWidth", 4800, 6600, false, 0, 527, {}},
                    LayoutRow{"NegativeImageHeight", 4800, 6600, false, 644, -1, {}}),
    RowName());
} // namespace
