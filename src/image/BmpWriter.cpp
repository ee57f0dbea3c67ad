#include "BmpWriter.h"

#include "ImageRows.h"

#include <QBuffer>
#include <QImageWriter>

bool WriteBmp(const QImage& image, QIODevice& device, QString* errorText)
{
    if (!ImageRows::HasPixels(image, errorText))
        return false;
    // Qt writes 24 bits per pixel for every image of more than 8 bits without
    // alpha; the waveform image (RGB32) and the print copy (RGB888) are such.
    // Anything else is brought to RGB first, so a palette or an alpha channel
    // never changes the file's layout.
    const QImage rgb =
        image.depth() > 8 && !image.hasAlphaChannel() ? image : ImageRows::AsRgb888(image, errorText);
    if (rgb.isNull())
        return false;
    // The file is made in memory and then handed over whole: Qt's writer
    // gives up at a short write without the device's reason, and the reason
    // ("No space left on device") is what the user has to see.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QImageWriter writer(&file, "bmp");
    if (!writer.write(rgb)) {
        ImageRows::SetError(errorText, writer.errorString());
        return false;
    }
    return ImageRows::WriteAll(device, file.data().constData(), file.data().size(), errorText);
}
