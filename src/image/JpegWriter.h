#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the image as a baseline colour JPEG at quality 90. The library's
// errors come back here as a false result with the library's message in
// errorText (may be null); they never end the program.
bool WriteJpeg(const QImage& image, QIODevice& device, QString* errorText);
