/*
 * Draws recordings at several dot sizes and checks the image pixel by pixel. It covers the black
 * frame, the one-pixel white margin, the plot of 320 by 240 squares and the 44-row label band. It
 * also covers palette colours, reversed black and white, clearing, clamping of the dot size, and
 * clipping of squares that fall outside the image.
 */
#include "image/WaveformImage.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "TestRecording.h"
#include "image/DisplayPalette.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// How many pixels of the rectangle [x0, x1] x [y0, y1] are not colour.
int CountOther(const QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    int other = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            other += image.pixel(x, y) != colour;
    return other;
}

// The expected image size for dot size s is 320*s + 4 wide and 240*s + 47 high; for example, s = 2
// gives 644 by 527.
struct GeometryRow {
    std::string name;
    int dotSize;
    int width;
    int height;
};

class DotSize : public testing::TestWithParam<GeometryRow> {};

TEST_P(DotSize, FrameMarginPlotAndBand)
{
    const GeometryRow& g = GetParam();
    // Palette index 249 everywhere, which these tests expect to be drawn as kRed.
    const QStringList allRed = TestRecording::Recording([](int, int) { return uint8_t(249); });
    const QImage image = TestRecording::Draw(allRed, g.dotSize);
    ASSERT_EQ(image.size(), QSize(g.width, g.height));
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    const int right = g.width - 1;
    const int bottom = g.height - 1;
    // Square c spans x from 2 + c*s to 1 + (c+1)*s, so the plot ends at 320*s + 1. With s = 3 that
    // is 961, leaving x 962 white and x 963 black.
    const int plotRight = 320 * g.dotSize + 1;
    const int plotBottom = 240 * g.dotSize + 1;
    EXPECT_EQ(CountOther(image, 0, 0, right, 0, kBlack), 0);
    EXPECT_EQ(CountOther(image, 0, bottom, right, bottom, kBlack), 0);
    EXPECT_EQ(CountOther(image, 0, 0, 0, bottom, kBlack), 0);
    EXPECT_EQ(CountOther(image, right, 0, right, bottom, kBlack), 0);
    // One white pixel between the frame and the plot on three sides.
    EXPECT_EQ(CountOther(image, 1, 1, right - 1, 1, kWhite), 0);
    EXPECT_EQ(CountOther(image, 1, 1, 1, bottom - 1, kWhite), 0);
    EXPECT_EQ(CountOther(image, right - 1, 1, right - 1, bottom - 1, kWhite), 0);
    EXPECT_EQ(CountOther(image, 2, 2, plotRight, plotBottom, kRed), 0);
    // The 44-row band for the labels.
    EXPECT_EQ(CountOther(image, 1, plotBottom + 1, right - 1, bottom - 1, kWhite), 0);
    // With s = 1, plotBottom is 241 and bottom is 286, so the band covers rows 242 to 285.
    EXPECT_EQ(bottom - 1 - plotBottom, 44);
}

TEST_P(DotSize, EveryPictureSquareHasItsPaletteColour)
{
    const int s = GetParam().dotSize;
    const QImage image = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), s);
    int wrong = 0;
    for (int r = 0; r < kPictureRows; ++r)
        for (int c = 0; c < kPictureColumns; ++c) {
            const QRgb expected = DisplayPalette::Entry(TestRecording::DopplerPixel(c, r));
            // Uses the same square bounds as the plot edge; for example, c = 1 and r = 0 at s = 2
            // cover x 4..5 and y 2..3.
            wrong += CountOther(image, 2 + c * s, 2 + r * s, 1 + (c + 1) * s, 1 + (r + 1) * s, expected);
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DotSize,
                         testing::Values(GeometryRow{"One", 1, 324, 287}, GeometryRow{"Two", 2, 644, 527},
                                         GeometryRow{"Three", 3, 964, 767}),
                         RowName());

TEST(WaveformImage, ReverseBWDrawsBlackAsWhiteAndKeepsGrey)
{
    const QStringList lines = TestRecording::Recording(TestRecording::DopplerPixel);
    const QImage image = TestRecording::Draw(lines, 2, true);
    // Row 0 is a grid line (7), row 180 the baseline (255), (1,1) background
    // (0), and (10,170) lies in the spectrum near the baseline (252, blue).
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 5, 0), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 5, 180), kBlack);
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 1, 1), kWhite);
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 10, 170), qRgb(0, 0, 255));
}

TEST(WaveformImage, ClearingAfterADrawingLeavesOnlyTheFrame)
{
    QImage image = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 2);
    ASSERT_TRUE(ClearWaveformImage(image, 2));
    EXPECT_EQ(CountOther(image, 1, 1, 642, 525, kWhite), 0);
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    EXPECT_EQ(image.pixel(643, 526), kBlack);
}

TEST(WaveformImage, DotSizesOutsideTheRangeAreClamped)
{
    // The dot size is clamped to 1..8. Zero, negatives and INT_MIN give the size for 1, and
    // anything above 8 gives the size for 8 (320*8 + 4 by 240*8 + 47).
    EXPECT_EQ(WaveformImageSize(0), QSize(324, 287));
    EXPECT_EQ(WaveformImageSize(-7), QSize(324, 287));
    EXPECT_EQ(WaveformImageSize(8), QSize(2564, 1967));
    EXPECT_EQ(WaveformImageSize(1000000), QSize(2564, 1967));
    EXPECT_EQ(WaveformImageSize(INT_MIN), QSize(324, 287));

    QImage image;
    // INT_MAX must not overflow the size arithmetic; it clears and draws at dot size 8.
    ASSERT_TRUE(ClearWaveformImage(image, INT_MAX));
    PixelRow row;
    row.fill(249);
    PlotPixelRow(image, row, INT_MAX, false, 0, 0);
    // At dot size 8, row 0 spans y 2..9 and its last square spans x 2554..2561. The next pixel is
    // the white margin, and row 1 was never plotted.
    EXPECT_EQ(image.pixel(2 + 319 * 8 + 7, 9), kRed);
    EXPECT_EQ(image.pixel(2 + 319 * 8 + 8, 9), kWhite);
    EXPECT_EQ(image.pixel(2, 10), kWhite);
}

TEST(WaveformImage, RowsBeyondThePictureAreClippedAtTheImageEdge)
{
    // 270 rows at dot size 2: row 240 lands in the label band, row 262 on the
    // bottom frame line, and the rest outside the image.
    const QImage image =
        TestRecording::Draw(TestRecording::Recording([](int, int) { return uint8_t(249); }, 270), 2);
    ASSERT_EQ(image.size(), QSize(644, 527));
    // Row r sits at y 2 + 2r, so rows 240 to 262 cover y 482 onward, and the image ends at 526.
    EXPECT_EQ(CountOther(image, 2, 482, 641, 526, kRed), 0);
    // Beside the squares the frame stays.
    EXPECT_EQ(image.pixel(0, 526), kBlack);
    EXPECT_EQ(image.pixel(1, 526), kBlack);
    EXPECT_EQ(image.pixel(642, 526), kBlack);
    EXPECT_EQ(image.pixel(643, 526), kBlack);
}

struct CursorRow {
    std::string name;
    int plotX;
    int plotY;
};

class CursorOutside : public testing::TestWithParam<CursorRow> {};

TEST_P(CursorOutside, PaintsNothing)
{
    PixelRow row;
    row.fill(249);
    QImage image;
    ClearWaveformImage(image, 3);
    const QImage cleared = image.copy();
    PlotPixelRow(image, row, 3, false, GetParam().plotX, GetParam().plotY);
    // Any painted pixel, even a clipped sliver, would make the images differ; coordinates near
    // INT_MAX and INT_MIN must not wrap round into the image.
    EXPECT_EQ(image, cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Cursors, CursorOutside,
    testing::Values(CursorRow{"LargestY", 0, INT_MAX}, CursorRow{"SmallestY", 0, INT_MIN},
                    CursorRow{"LargestX", INT_MAX, 0}, CursorRow{"SmallestX", INT_MIN, 0},
                    CursorRow{"BelowTheImage", 0, 800}, CursorRow{"LeftOfTheImage", -2000, 0}),
    RowName());

TEST(WaveformImage, CursorPartlyOutsideTheImagePaintsOnlyTheVisiblePart)
{
    PixelRow row;
    row.fill(249);
    QImage image;
    ClearWaveformImage(image, 3);
    // Partly above the top edge: only the rows inside are painted.
    PlotPixelRow(image, row, 3, false, 0, -4);
    EXPECT_EQ(image.pixel(5, 0), kRed);
    EXPECT_EQ(image.pixel(5, 1), kWhite);
    // Partly left of the image: the first visible square starts at x = 0.
    PlotPixelRow(image, row, 3, false, -10, 100);
    EXPECT_EQ(image.pixel(0, 102), kRed);
    EXPECT_EQ(image.pixel(2 + 319 * 3 - 10 + 2, 102), kRed);
    EXPECT_EQ(image.pixel(2 + 319 * 3 - 10 + 3, 102), kWhite);

    QImage null;
    // A null image stays null: plotting neither paints into it nor allocates it.
    PlotPixelRow(null, row, 2, false, 0, 0);
    EXPECT_TRUE(null.isNull());
}
} // namespace
