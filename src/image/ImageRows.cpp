#include "ImageRows.h"

QImage ImageRows::AsRgb888(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QImage();
    if (image.format() == QImage::Format_RGB888)
        return image;
    return image.convertToFormat(QImage::Format_RGB888);
}

bool ImageRows::WriteAll(QIODevice& device, const char* data, qint64 size, QString* errorText)
{
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0) {
            const QString reason = device.errorString();
            SetError(errorText, reason.isEmpty() || reason == QLatin1String("Unknown error")
                                    ? QStringLiteral("Write error")
                                    : reason);
            return false;
        }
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
