#include "image/DisplayPalette.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
struct PaletteCase {
    int index;
    QRgb rgb;
};

// Entries of the exception table and entries that follow the bit rule
// (red = 32 x bits 0-2, green = 32 x bits 3-5, blue = 64 x bits 6-7).
const PaletteCase kCases[] = {
    {0, 0x000000},   {1, 0x800000},   {2, 0x008000},   {3, 0x808000},   {4, 0x000080},   {5, 0x800080},
    {6, 0x008080},   {7, 0xC0C0C0},   {8, 0xC0DCC0},   {9, 0xA6CAF0},   {246, 0xFFFBF0}, {247, 0xA0A0A4},
    {248, 0x808080}, {249, 0xFF0000}, {250, 0x00FF00}, {251, 0xFFFF00}, {252, 0x0000FF}, {253, 0xFF00FF},
    {254, 0x00FFFF}, {255, 0xFFFFFF}, {10, 0x402000},  {63, 0xE0E000},  {64, 0x000040},  {100, 0x808040},
    {137, 0x202080}, {200, 0x0020C0}, {245, 0xA0C0C0},
};

TEST(DisplayPalette, EntriesFollowTableAndBitRule)
{
    for (const PaletteCase& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(DisplayPalette::Entry(uint8_t(c.index)), 0xFF000000u | c.rgb);
    }
}

TEST(DisplayPalette, OnlyEntryZeroIsBlackAndOnlyEntry255IsWhite)
{
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = DisplayPalette::Entry(uint8_t(i));
        EXPECT_EQ(qAlpha(colour), 255) << i;
        EXPECT_EQ(colour == qRgb(0, 0, 0), i == 0) << i;
        EXPECT_EQ(colour == qRgb(255, 255, 255), i == 255) << i;
    }
}

TEST(DisplayPalette, ReverseBWExchangesOnlyBlackAndWhite)
{
    EXPECT_EQ(DisplayPalette::PlotColour(0, true), qRgb(255, 255, 255));
    EXPECT_EQ(DisplayPalette::PlotColour(255, true), qRgb(0, 0, 0));
    EXPECT_EQ(DisplayPalette::PlotColour(7, true), qRgb(0xC0, 0xC0, 0xC0));
    for (int i = 1; i < 255; ++i)
        EXPECT_EQ(DisplayPalette::PlotColour(uint8_t(i), true), DisplayPalette::Entry(uint8_t(i))) << i;
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(DisplayPalette::PlotColour(uint8_t(i), false), DisplayPalette::Entry(uint8_t(i))) << i;
}
} // namespace
