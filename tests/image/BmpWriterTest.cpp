#include "image/BmpWriter.h"
#include "QtPrinters.h"
#include "WriterTestImages.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
QByteArray Encode(const QImage& image)
{
    return WriterTestImages::Encode(WriteBmp, image);
}

uint32_t U32(const QByteArray& file, int at)
{
    return qFromLittleEndian<uint32_t>(file.constData() + at);
}
uint16_t U16(const QByteArray& file, int at)
{
    return qFromLittleEndian<uint16_t>(file.constData() + at);
}

TEST(BmpWriter, HeadersDescribeA24BitBottomUpBitmap)
{
    const QImage image = WriterTestImages::Noise(7, 5);
    const QByteArray file = Encode(image);
    const int stride = 24; // 21 bytes of pixels padded to 24
    ASSERT_EQ(file.size(), 54 + stride * 5);
    EXPECT_EQ(file.left(2), "BM");
    EXPECT_EQ(U32(file, 2), uint32_t(file.size()));
    EXPECT_EQ(U32(file, 10), 54u); // pixel data offset
    EXPECT_EQ(U32(file, 14), 40u); // info header size
    EXPECT_EQ(int32_t(U32(file, 18)), 7);
    EXPECT_EQ(int32_t(U32(file, 22)), 5); // positive: bottom-up
    EXPECT_EQ(U16(file, 26), 1);
    EXPECT_EQ(U16(file, 28), 24);
    EXPECT_EQ(U32(file, 30), 0u); // uncompressed
    EXPECT_EQ(U32(file, 34), uint32_t(stride * 5));

    // The first stored row is the bottom image row, blue first, zero padding.
    for (int row = 0; row < 5; ++row) {
        const int y = 4 - row;
        const auto* p = reinterpret_cast<const uchar*>(file.constData()) + 54 + row * stride;
        for (int x = 0; x < 7; ++x) {
            const QRgb colour = image.pixel(x, y);
            EXPECT_EQ(p[3 * x], qBlue(colour));
            EXPECT_EQ(p[3 * x + 1], qGreen(colour));
            EXPECT_EQ(p[3 * x + 2], qRed(colour));
        }
        EXPECT_EQ(p[21], 0);
        EXPECT_EQ(p[22], 0);
        EXPECT_EQ(p[23], 0);
    }
}

TEST(BmpWriter, QtsReaderReadsBackTheExactImage)
{
    for (const QImage& image : {WriterTestImages::Waveform(), WriterTestImages::Noise(7, 5),
                                WriterTestImages::Noise(1, 1), WriterTestImages::Noise(322, 3)}) {
        SCOPED_TRACE(image.width());
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(Encode(image), "BMP"));
        EXPECT_EQ(WriterTestImages::Compare(decoded, image).maximum, 0);
    }
}

} // namespace
