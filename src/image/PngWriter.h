#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the image as a PNG file: truecolour RGB with 8 bits per sample, not
// interlaced, every row with the Sub filter, compressed by zlib at level 7.
// False on any failure, with the reason in errorText (may be null).
bool WritePng(const QImage& image, QIODevice& device, QString* errorText);
