#include "ImageFileSaver.h"

#include "BmpWriter.h"
#include "FileReplace.h"
#include "ImageRows.h"
#include "JpegWriter.h"
#include "PngWriter.h"
#include "SaveRules.h"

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
    return ReplaceFileContent(
        path,
        [&](QIODevice& device, QString* why) { return WriteImageFile(image, device, filterIndex, why); },
        errorText);
}
