// What every image writer does when it cannot write: false with the device's
// own reason, whichever byte the device fails at, and never an end of the
// program; a null image is refused.
#include "FailDevice.h"
#include "WriterTestImages.h"
#include "image/BmpWriter.h"
#include "image/JpegWriter.h"
#include "image/PngWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct WriterCase {
    const char* name;
    WriterTestImages::Writer writer;
    // Byte counts after which the device fails: inside and at the edges of
    // the format's headers and blocks, half-way, and one byte short.
    std::vector<qint64> limits;
};

const std::vector<WriterCase>& Writers()
{
    static const std::vector<WriterCase> writers = {
        // signature 8, IHDR ends at 33, first IDAT header at 41
        {"PNG", WritePng, {0, 7, 8, 20, 33, 40, 5000}},
        // file header 14, info header ends at 54
        {"BMP", WriteBmp, {0, 20, 54, 55}},
        // libjpeg's output buffer is 4096 bytes
        {"JPEG", WriteJpeg, {0, 2, 100, 16384}},
    };
    return writers;
}

TEST(ImageWriters, FailingDeviceGivesFalseWithTheDevicesReason)
{
    const QImage image = WriterTestImages::Waveform();
    for (const WriterCase& w : Writers()) {
        SCOPED_TRACE(w.name);
        const qint64 full = WriterTestImages::Encode(w.writer, image).size();
        std::vector<qint64> limits = w.limits;
        limits.insert(limits.end(), {full / 2, full - 12, full - 1});
        for (qint64 limit : limits) {
            SCOPED_TRACE(limit);
            FailDevice device(limit);
            QString error;
            EXPECT_FALSE(w.writer(image, device, &error));
            EXPECT_EQ(error, "No space left on device");
        }
        FailDevice roomy(full);
        EXPECT_TRUE(w.writer(image, roomy, nullptr)) << "exactly enough room is enough";
    }
}

TEST(ImageWriters, NullImageIsRefused)
{
    for (const WriterCase& w : Writers()) {
        SCOPED_TRACE(w.name);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        EXPECT_FALSE(w.writer(QImage(), buffer, &error));
        EXPECT_EQ(error, "The image is empty");
        EXPECT_TRUE(buffer.data().isEmpty());
    }
}

} // namespace
