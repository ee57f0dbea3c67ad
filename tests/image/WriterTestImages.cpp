/*
 * Builds the images the writer tests encode, compares decoded results channel by channel, and
 * encodes an image through a writer into memory.
 */
#include "WriterTestImages.h"

#include "TestRecording.h"
#include "image/AnnotationHeader.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cstdlib>

QImage WriterTestImages::Waveform()
{
    QImage image = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 2);
    DrawAnnotationHeader(image, true, "Name:", "Date:", "Notes:");
    return image;
}

QImage WriterTestImages::Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // The fixed seed and the linear congruential step give the same noise on every run; each
    // channel comes from one of the state's upper three bytes.
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(int(state >> 24), int((state >> 16) & 255), int((state >> 8) & 255)));
        }
    return image;
}

WriterTestImages::Difference WriterTestImages::Compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        // 256 is above any real channel difference, which is at most 255, so a size mismatch fails
        // every tolerance; the mean is left at 0.
        d.maximum = 256;
        return d;
    }
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int diff : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                d.maximum = std::max(d.maximum, std::abs(diff));
                sum += std::abs(diff);
            }
        }
    // Averages over every channel of every pixel, three per pixel.
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

QByteArray WriterTestImages::Encode(Writer writer, const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // EXPECT rather than ASSERT because the function returns a value; when the writer refuses,
    // whatever bytes it wrote are still returned.
    EXPECT_TRUE(writer(image, buffer, &error)) << error.toStdString();
    return buffer.data();
}
