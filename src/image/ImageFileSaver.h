#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the image in the format of the save dialog's filter index (1 = PNG,
// 2 = BMP, 3 = JPEG) to a device. False for any other index or when writing
// fails, with the reason in errorText (may be null).
bool WriteImageFile(const QImage& image, QIODevice& device, int filterIndex, QString* errorText);

// Saves the image under path in the format of the filter index. The file is
// written to a temporary file beside the target and renamed over it only
// once everything has been written and flushed, so a failed save (no
// permission, disk full) leaves neither a partial file nor a temporary one
// behind, and an existing file under that name stays as it was. errorText
// then holds the system's message, such as "Permission denied".
bool SaveImageFile(const QImage& image, const QString& path, int filterIndex, QString* errorText);
