/*
 * Checks the BMP writer by encoding images of several pixel formats and sizes and reading the
 * resulting bytes back field by field. Two small helpers read little-endian integers at a byte
 * offset. The parameterized test checks each header field at its fixed offset, then compares every
 * stored pixel with the source image, walking from the bottom row up. The instantiation supplies
 * named image factories, including a one-pixel image and a width whose rows need padding.
 */
#include "image/BmpWriter.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "WriterTestImages.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {
uint32_t U32(const QByteArray& file, int at)
{
    return qFromLittleEndian<uint32_t>(file.constData() + at);
}
uint16_t U16(const QByteArray& file, int at)
{
    return qFromLittleEndian<uint16_t>(file.constData() + at);
}

QImage Noise()
{
    return WriterTestImages::Noise(7, 5);
}

class BmpFile : public testing::TestWithParam<WriterTestImages::ImageRow> {};

// Every image the program can hand over becomes the same kind of file: a
// 24-bit uncompressed bottom-up bitmap, whatever the image's pixel format.
TEST_P(BmpFile, HeadersAndRowsDescribeA24BitBottomUpBitmap)
{
    const QImage image = GetParam().make();
    const QByteArray file = WriterTestImages::Encode(WriteBmp, image);
    const int width = image.width();
    const int height = image.height();
    // Each stored row is rounded up to a multiple of four bytes. For width 7, 21 bytes round to
    // 24; for width 322, 966 bytes round to 968, which leaves two bytes of padding.
    const int stride = (width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. ASSERT stops the test here, so
    // the offset reads below cannot run past a file that is too short.
    ASSERT_EQ(file.size(), 54 + stride * height);
    EXPECT_EQ(file.left(2), "BM");
    EXPECT_EQ(U32(file, 2), uint32_t(file.size()));
    EXPECT_EQ(U32(file, 10), 54u); // pixel data offset
    EXPECT_EQ(U32(file, 14), 40u); // info header size
    EXPECT_EQ(int32_t(U32(file, 18)), width);
    EXPECT_EQ(int32_t(U32(file, 22)), height); // positive: bottom-up
    EXPECT_EQ(U16(file, 26), 1);
    EXPECT_EQ(U16(file, 28), 24);
    EXPECT_EQ(U32(file, 30), 0u); // uncompressed
    EXPECT_EQ(U32(file, 34), uint32_t(stride * height));
    EXPECT_EQ(U32(file, 38), uint32_t(image.dotsPerMeterX()));
    EXPECT_EQ(U32(file, 42), uint32_t(image.dotsPerMeterY()));
    EXPECT_EQ(U32(file, 46), 0u); // no colour table
    EXPECT_EQ(U32(file, 50), 0u);

    // The first stored row is the bottom image row, blue first, zero padding.
    int wrong = 0;
    for (int row = 0; row < height; ++row) {
        // Stored row 0 holds image row height-1, so for height 5 the first row in the file is y =
        // 4.
        const int y = height - 1 - row;
        const auto* p = reinterpret_cast<const uchar*>(file.constData()) + 54 + row * stride;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = image.pixel(x, y);
            // Each pixel adds at most one to the tally, so a bad image gives one count instead of
            // a failure per byte.
            wrong +=
                p[3 * x] != qBlue(colour) || p[3 * x + 1] != qGreen(colour) || p[3 * x + 2] != qRed(colour);
        }
        // Padding runs from the end of the last pixel triple up to the stride, and must be zero.
        for (int pad = 3 * width; pad < stride; ++pad)
            wrong += p[pad] != 0;
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Images, BmpFile,
    testing::Values(
        WriterTestImages::ImageRow{"Waveform", WriterTestImages::Waveform},
        WriterTestImages::ImageRow{"Rgb888", Noise},
        WriterTestImages::ImageRow{"Rgb32", [] { return Noise().convertToFormat(QImage::Format_RGB32); }},
        WriterTestImages::ImageRow{"Argb32", [] { return Noise().convertToFormat(QImage::Format_ARGB32); }},
        WriterTestImages::ImageRow{"Indexed8",
                                   [] { return Noise().convertToFormat(QImage::Format_Indexed8); }},
        WriterTestImages::ImageRow{"OnePixel", [] { return WriterTestImages::Noise(1, 1); }},
        WriterTestImages::ImageRow{"RowsPaddedByTwo", [] { return WriterTestImages::Noise(322, 3); }}),
    RowName());
} // namespace
