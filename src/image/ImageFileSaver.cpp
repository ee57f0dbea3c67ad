#include "ImageFileSaver.h"

#include "BmpWriter.h"
#include "ImageRows.h"
#include "JpegWriter.h"
#include "PngWriter.h"
#include "SaveRules.h"

#include <QSaveFile>

bool WriteImageFile(const QImage& image, QIODevice& device, int filterIndex, QString* errorText)
{
    switch (filterIndex) {
    case ImageFilter::Png:
        return WritePng(image, device, errorText);
    case ImageFilter::Bmp:
        return WriteBmp(image, device, errorText);
    case ImageFilter::Jpeg:
        return WriteJpeg(image, device, errorText);
    default:
        ImageRows::SetError(errorText, QStringLiteral("Unknown image format %1").arg(filterIndex));
        return false;
    }
}

bool SaveImageFile(const QImage& image, const QString& path, int filterIndex, QString* errorText)
{
    if (FilterExtension(filterIndex).isEmpty()) {
        ImageRows::SetError(errorText, QStringLiteral("Unknown image format %1").arg(filterIndex));
        return false;
    }
    QSaveFile file(path);
    // Writing straight into the target would destroy an existing file when
    // the disk fills up; a folder that allows no temporary file fails instead.
    file.setDirectWriteFallback(false);
    // Unbuffered, because a failing write inside Qt's file buffer loses the
    // system's message; the writers hand over whole rows and chunks anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    if (!WriteImageFile(image, file, filterIndex, errorText)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    return true;
}
