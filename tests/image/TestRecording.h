#pragma once

#include "image/WaveformImage.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>

// Recordings and drawings for the image tests.
namespace TestRecording {
using PixelAt = std::function<uint8_t(int column, int row)>;

// One recording line of 640 lowercase digits, as the device protocol writes it.
QString Line(const PixelRow& row);
PixelRow Row(int pictureRow, const PixelAt& pixel);

// rows recording lines followed by "ZE".
QStringList Recording(const PixelAt& pixel, int rows = kPictureRows);

// A Doppler-like picture: black background, a coloured spectrum envelope,
// grey grid lines and a white baseline.
uint8_t DopplerPixel(int column, int row);

// Clears the image and plots lines until one is not a picture row, as the
// main window's drawing does.
QImage Draw(const QStringList& lines, int dotSize, bool reverseBW = false);

// The colour of picture pixel (column, row) in a drawn image.
QRgb PictureColour(const QImage& image, int dotSize, int column, int row);
} // namespace TestRecording
