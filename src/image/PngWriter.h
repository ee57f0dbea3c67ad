#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the image as a PNG file through libpng: truecolour RGB with 8 bits
// per sample, not interlaced, every row with the Sub filter, deflate level 7.
// The library's errors and the device's come back as a false result with the
// reason in errorText (may be null); they never end the program.
bool WritePng(const QImage& image, QIODevice& device, QString* errorText);
