#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Helpers the image writers share.
namespace ImageRows {
// False, with the reason in errorText, when the image is null or empty: no
// writer has anything to write then.
bool HasPixels(const QImage& image, QString* errorText);

// The image as 8-bit RGB triplets, converting when it is in another format.
// Null, with the reason in errorText, when the image has no pixels or cannot
// be converted.
QImage AsRgb888(const QImage& image, QString* errorText);

// Writes all bytes or reports why not: the device's own error text, or a
// generic one when the device gives none.
bool WriteAll(QIODevice& device, const char* data, qint64 size, QString* errorText);

void SetError(QString* errorText, const QString& text);
} // namespace ImageRows
