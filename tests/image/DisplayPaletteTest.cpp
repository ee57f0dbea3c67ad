/*
 * Checks the 256-entry display palette. A parameterized table samples fixed exception entries at
 * both ends and some entries derived by the bit rule. Loops over all indexes check that every
 * entry is opaque, that black and white occur only at 0 and 255, and that PlotColour with reverse
 * on swaps just those two entries.
 */
#include "image/DisplayPalette.h"
#include "NamedRows.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
struct PaletteRow {
    std::string name;
    int index;
    QRgb rgb;
};

class PaletteEntry : public testing::TestWithParam<PaletteRow> {};

TEST_P(PaletteEntry, FollowsTheTableOrTheBitRule)
{
    // Expected values carry no alpha, so full alpha is ORed in. For the bit rule, entry 100 is
    // binary 01100100. Bits 0-2 give 4, so red is 128; bits 3-5 give 4, so green is 128; bits 6-7
    // give 1, so blue is 64. That makes 0x808040.
    EXPECT_EQ(DisplayPalette::Entry(uint8_t(GetParam().index)), 0xFF000000u | GetParam().rgb);
}

// Entries of the exception table, then entries that follow the bit rule
// (red = 32 x bits 0-2, green = 32 x bits 3-5, blue = 64 x bits 6-7).
INSTANTIATE_TEST_SUITE_P(
    Entries, PaletteEntry,
    testing::Values(PaletteRow{"Black0", 0, 0x000000}, PaletteRow{"Maroon1", 1, 0x800000},
                    PaletteRow{"Green2", 2, 0x008000}, PaletteRow{"Olive3", 3, 0x808000},
                    PaletteRow{"Navy4", 4, 0x000080}, PaletteRow{"Purple5", 5, 0x800080},
                    PaletteRow{"Teal6", 6, 0x008080}, PaletteRow{"Silver7", 7, 0xC0C0C0},
                    PaletteRow{"MoneyGreen8", 8, 0xC0DCC0}, PaletteRow{"SkyBlue9", 9, 0xA6CAF0},
                    PaletteRow{"Cream246", 246, 0xFFFBF0}, PaletteRow{"MedGrey247", 247, 0xA0A0A4},
                    PaletteRow{"Grey248", 248, 0x808080}, PaletteRow{"Red249", 249, 0xFF0000},
                    PaletteRow{"Lime250", 250, 0x00FF00}, PaletteRow{"Yellow251", 251, 0xFFFF00},
                    PaletteRow{"Blue252", 252, 0x0000FF}, PaletteRow{"Fuchsia253", 253, 0xFF00FF},
                    PaletteRow{"Aqua254", 254, 0x00FFFF}, PaletteRow{"White255", 255, 0xFFFFFF},
                    PaletteRow{"Rule10", 10, 0x402000}, PaletteRow{"Rule63", 63, 0xE0E000},
                    PaletteRow{"Rule64", 64, 0x000040}, PaletteRow{"Rule100", 100, 0x808040},
                    PaletteRow{"Rule137", 137, 0x202080}, PaletteRow{"Rule200", 200, 0x0020C0},
                    PaletteRow{"Rule245", 245, 0xA0C0C0}),
    RowName());

TEST(DisplayPalette, OnlyEntryZeroIsBlackAndOnlyEntry255IsWhite)
{
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = DisplayPalette::Entry(uint8_t(i));
        // The streamed index names the failing entry in the message.
        EXPECT_EQ(qAlpha(colour), 255) << i;
        // Comparing two booleans makes both cases fail: a black entry other than 0, and an entry 0
        // that is not black.
        EXPECT_EQ(colour == qRgb(0, 0, 0), i == 0) << i;
        EXPECT_EQ(colour == qRgb(255, 255, 255), i == 255) << i;
    }
}

TEST(DisplayPalette, ReverseBWExchangesOnlyBlackAndWhite)
{
    EXPECT_EQ(DisplayPalette::PlotColour(0, true), qRgb(255, 255, 255));
    EXPECT_EQ(DisplayPalette::PlotColour(255, true), qRgb(0, 0, 0));
    // Entry 7 is a grey that reverse leaves alone, a spot check before the loop covers 1 to 254.
    EXPECT_EQ(DisplayPalette::PlotColour(7, true), qRgb(0xC0, 0xC0, 0xC0));
    for (int i = 1; i < 255; ++i)
        EXPECT_EQ(DisplayPalette::PlotColour(uint8_t(i), true), DisplayPalette::Entry(uint8_t(i))) << i;
    // With reverse off, every entry passes through unchanged.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(DisplayPalette::PlotColour(uint8_t(i), false), DisplayPalette::Entry(uint8_t(i))) << i;
}
} // namespace
