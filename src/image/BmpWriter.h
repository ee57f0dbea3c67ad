#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the image as an uncompressed 24-bit Windows bitmap through Qt's
// image writer: bottom-up rows of blue, green, red, each padded to a multiple
// of 4 bytes. False on any failure, with the reason in errorText (may be null).
bool WriteBmp(const QImage& image, QIODevice& device, QString* errorText);
