/*
 * Builds the 256-entry display palette once, on the first call to Colours: first from the bit
 * rule, then with the listed exceptions written over it. Pixel bytes are mapped to plot colours
 * through that table, with optional swapping of black and white.
 */
#include "DisplayPalette.h"

namespace {
struct Exception {
    uint8_t index;
    QRgb colour;
};

// The entries that do not follow the bit rule.
constexpr Exception kExceptions[] = {
    {1, 0x800000},   {2, 0x008000},   {3, 0x808000},   {4, 0x000080},   {5, 0x800080},
    {6, 0x008080},   {7, 0xC0C0C0},   {8, 0xC0DCC0},   {9, 0xA6CAF0},   {246, 0xFFFBF0},
    {247, 0xA0A0A4}, {248, 0x808080}, {249, 0xFF0000}, {250, 0x00FF00}, {251, 0xFFFF00},
    {252, 0x0000FF}, {253, 0xFF00FF}, {254, 0x00FFFF}, {255, 0xFFFFFF},
};

constexpr QRgb kOpaque = 0xFF000000u;

DisplayPalette::Table BuildTable()
{
    DisplayPalette::Table table{};
    for (int i = 0; i < 256; ++i) {
        // Byte 10 gives red 32 * 2 = 64, green 32 * 1 = 32 and blue 64 * 0 = 0.
        const int red = 32 * (i % 8);
        const int green = 32 * ((i / 8) % 8);
        const int blue = 64 * (i / 64);
        table[i] = qRgb(red, green, blue);
    }
    for (const Exception& e : kExceptions)
        table[e.index] = kOpaque | e.colour;
    return table;
}
} // namespace

const DisplayPalette::Table& DisplayPalette::Colours()
{
    // A function-local static: built on the first call and shared by every later one.
    static const Table table = BuildTable();
    return table;
}

QRgb DisplayPalette::PlotColour(uint8_t index, bool reverseBW)
{
    const QRgb colour = Entry(index);
    if (!reverseBW)
        return colour;
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Compared as whole QRgb values, alpha included; since every entry is opaque, only exact black
    // or white swaps.
    if (colour == black)
        return white;
    if (colour == white)
        return black;
    return colour;
}
