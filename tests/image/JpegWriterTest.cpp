/*
 * Checks the JPEG writer by decoding its output with libjpeg directly, apart from Qt's reader. The
 * header must show a baseline frame, three YCbCr components and DC quantization steps that fit
 * quality 90. Decode installs error handling that jumps back instead of exiting, copies the header
 * facts into Decoded, then reads every scanline as RGB. A last test gives the writer an image
 * wider than JPEG allows and expects an error message.
 */
#include "image/JpegWriter.h"
#include "QtPrinters.h"
#include "WriterTestImages.h"

#include <QBuffer>

#include <csetjmp>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {
QByteArray Encode(const QImage& image)
{
    return WriterTestImages::Encode(WriteJpeg, image);
}

struct Decoded {
    QImage image;
    // Starts true, so a decode that never set it fails the baseline check.
    bool progressive = true;
    int components = 0;
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    int lumaDc = 0;
    int chromaDc = 0;
};

// The error manager must be the first member. libjpeg hands back cinfo->err, which DecodeErrorExit
// casts to the whole struct.
struct DecodeErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void DecodeErrorExit(j_common_ptr cinfo)
{
    // libjpeg's default error_exit would end the process. Jumping back instead lets Decode return
    // false.
    std::longjmp(reinterpret_cast<DecodeErrors*>(cinfo->err)->jump, 1);
}

// Decoded by libjpeg on its own, with the header facts the tests check.
bool Decode(const QByteArray& file, Decoded& out)
{
    jpeg_decompress_struct cinfo{};
    DecodeErrors errors;
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = DecodeErrorExit;
    // setjmp returns non-zero only when reached through the longjmp. The decompressor is then
    // destroyed to free its memory.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from the byte array's buffer, so the array must outlive the
    // decompressor.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.constData()),
                 (unsigned long)file.size());
    jpeg_read_header(&cinfo, TRUE);
    out.progressive = cinfo.progressive_mode;
    out.components = cinfo.num_components;
    out.colourSpace = cinfo.jpeg_color_space;
    // Table 0 is the luma table and table 1 the chroma one in libjpeg's default layout. A missing
    // table reads as 0.
    out.lumaDc = cinfo.quant_tbl_ptrs[0] ? cinfo.quant_tbl_ptrs[0]->quantval[0] : 0;
    out.chromaDc = cinfo.quant_tbl_ptrs[1] ? cinfo.quant_tbl_ptrs[1]->quantval[0] : 0;
    // Asking for RGB makes libjpeg convert from YCbCr, which fits the three bytes per pixel of
    // RGB888.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each scanline is decoded straight into its QImage row; RGB888 rows match libjpeg's
        // packed RGB output.
        JSAMPROW row = out.image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

TEST(JpegWriter, LibjpegReadsABaselineColourImageAtQuality90)
{
    const QByteArray file = Encode(WriterTestImages::Waveform());
    // A baseline frame header (SOF0) and no progressive one (SOF2).
    EXPECT_TRUE(file.contains("\xff\xc0"));
    EXPECT_FALSE(file.contains("\xff\xc2"));
    Decoded decoded;
    ASSERT_TRUE(Decode(file, decoded));
    EXPECT_FALSE(decoded.progressive);
    EXPECT_EQ(decoded.components, 3);
    EXPECT_EQ(decoded.colourSpace, JCS_YCbCr);
    // Quality 90 scales the standard DC steps 16 and 17 to 3.
    EXPECT_EQ(decoded.lumaDc, 3);
    EXPECT_EQ(decoded.chromaDc, 3);
}

TEST(JpegWriter, DecodedImageStaysCloseToTheOriginal)
{
    // Measured on this picture with 4:2:0 chroma at quality 90: about 1.6 per
    // channel on average; sharp coloured edges cost the most.
    const QImage image = WriterTestImages::Waveform();
    Decoded decoded;
    ASSERT_TRUE(Decode(Encode(image), decoded));
    ASSERT_EQ(decoded.image.size(), image.size());
    const WriterTestImages::Difference difference = WriterTestImages::Compare(decoded.image, image);
    // The measured error goes into the test report, so changes in it can be followed across runs.
    RecordProperty("MeanAbsoluteError", QString::number(difference.mean, 'f', 3).toStdString());
    EXPECT_LT(difference.mean, 3.0);
}

TEST(JpegWriter, ImageBeyondTheFormatsLimitIsALibraryErrorNotACrash)
{
    // 70000 is above the 65500-pixel side that libjpeg accepts, while QImage can still allocate a
    // single row of it.
    const QImage tooWide(70000, 1, QImage::Format_RGB888);
    ASSERT_FALSE(tooWide.isNull());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(WriteJpeg(tooWide, buffer, &error));
    EXPECT_TRUE(error.contains("65500")) << error.toStdString();
}
} // namespace
