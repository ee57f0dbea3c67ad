/*
 * Shared checks and output helpers for the image writers; each one reports failure through
 * SetError, which ignores a null errorText.
 */
#include "ImageRows.h"

bool ImageRows::HasPixels(const QImage& image, QString* errorText)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        SetError(errorText, QStringLiteral("The image is empty"));
        return false;
    }
    return true;
}

QImage ImageRows::AsRgb888(const QImage& image, QString* errorText)
{
    if (!HasPixels(image, errorText))
        return QImage();
    // An image already in RGB888 is returned as it is, with no conversion.
    if (image.format() == QImage::Format_RGB888)
        return image;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // A null result from the conversion is reported as a memory shortage.
    if (rgb.isNull())
        SetError(errorText, QStringLiteral("Not enough memory to convert the image"));
    return rgb;
}

bool ImageRows::WriteAll(QIODevice& device, const char* data, qint64 size, QString* errorText)
{
    while (size > 0) {
        const qint64 written = device.write(data, size);
        // Zero counts as a failure too, so a device that accepts nothing cannot keep this loop
        // going forever.
        if (written <= 0) {
            const QString reason = device.errorString();
            // Qt's placeholder text "Unknown error", like an empty reason, is replaced by the
            // generic "Write error".
            SetError(errorText, reason.isEmpty() || reason == QLatin1String("Unknown error")
                                    ? QStringLiteral("Write error")
                                    : reason);
            return false;
        }
        // A partial write moves the pointer on and retries the rest: of 100 bytes with 60 written,
        // 40 remain for the next pass.
        data += written;
        size -= written;
    }
    return true;
}

void ImageRows::SetError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}
