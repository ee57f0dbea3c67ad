#pragma once

#include <QRgb>

#include <array>
#include <cstdint>

// The fixed 256-colour palette through which the device's pixel bytes are
// shown. Bits 0-2 of a byte give red, bits 3-5 green and bits 6-7 blue; a few
// entries are replaced by the classic system colours, among them the only
// pure black (0) and the only pure white (255).
namespace DisplayPalette {
using Table = std::array<QRgb, 256>;

const Table& Colours();

// The palette colour of a pixel byte, opaque.
inline QRgb Entry(uint8_t index)
{
    return Colours()[index];
}

// The colour a pixel byte is plotted in. Reverse B/W exchanges pure black
// and pure white only, so that grey entries keep their shade.
QRgb PlotColour(uint8_t index, bool reverseBW);
} // namespace DisplayPalette
