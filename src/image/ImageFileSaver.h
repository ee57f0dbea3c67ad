#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the image in the format of the save dialog's filter index (1 = PNG,
// 2 = BMP, 3 = JPEG) to a device. False for any other index or when writing
// fails, with the reason in errorText (may be null).
bool WriteImageFile(const QImage& image, QIODevice& device, int filterIndex, QString* errorText);

// Saves the image under path in the format of the filter index, the way
// ReplaceFileContent puts a file in place: through a temporary file where
// the folder allows one, so a failed save (no permission, disk full) leaves
// no partial file and an existing file as it was.
bool SaveImageFile(const QImage& image, const QString& path, int filterIndex, QString* errorText);
