#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>

// The waveform image: the device's 320 x 240 picture, every pixel drawn as a
// square of dot size x dot size image pixels, inside a 1-pixel black frame
// with one white pixel of margin, and a white band of 44 rows below the plot
// for the labels of saved and printed copies.
//
// The image is kept as QImage::Format_RGB32: one aligned 32-bit word per
// pixel lets the plotting write whole squares without a painter, and it is
// the format the widget backing store and QPainter draw from fastest.

constexpr int kPictureColumns = 320;
constexpr int kPictureRows = 240;

// One picture row of palette indices, by picture column.
using PixelRow = std::array<uint8_t, kPictureColumns>;

// Dot sizes outside this range are drawn at the nearest end of it: below 1
// nothing could be seen, and beyond 8 the image (2564 x 1967 at 8) would grow
// without bound for no use on a screen or a page.
constexpr int kMinDotSize = 1;
constexpr int kMaxDotSize = 8;
int ClampDotSize(int dotSize);

// (320 x s + 4) x (240 x s + 47) for the clamped dot size s.
QSize WaveformImageSize(int dotSize);

// Sizes the image for the (clamped) dot size and clears it to white with a
// black 1-pixel frame. False when the image could not be allocated; the image
// is then null and plotting on it does nothing.
bool ClearWaveformImage(QImage& image, int dotSize);

// Paints one picture row: the square of column c covers
// x = 2 + plotX + c x s .. + s - 1 and y = 2 + plotY .. + s - 1, s being the
// clamped dot size. Whatever falls outside the image is clipped. An image in
// another format than RGB32 is converted first.
void PlotPixelRow(QImage& image, const PixelRow& row, int dotSize, bool reverseBW, int plotX, int plotY);
