/*
 * Checks the PNG writer in two ways. Each image is encoded, decoded again by libpng and compared
 * pixel for pixel. The waveform's file is also taken apart: Chunks walks its chunk list, the
 * header fields are read, and Inflate unpacks the joined IDAT data so the zlib level and each
 * row's filter byte can be checked.
 */
#include "image/PngWriter.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "WriterTestImages.h"

#include <QtEndian>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace {
QByteArray Encode(const QImage& image)
{
    // Runs the shared encode helper with WritePng as the writer.
    return WriterTestImages::Encode(WritePng, image);
}

// Decoded by libpng's simplified reader, which also checks every CRC.
QImage DecodeWithLibpng(const QByteArray& file)
{
    // The simplified reader needs a zeroed png_image with its version set before begin_read.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.constData(), size_t(file.size()))) {
        ADD_FAILURE() << png.message;
        return QImage();
    }
    // Asking for 8-bit RGB makes libpng's output match the Format_RGB888 layout. The stride passed
    // is bytesPerLine because QImage pads each row to 4 bytes: 7 pixels take 21 bytes but are
    // stored in 24.
    png.format = PNG_FORMAT_RGB;
    QImage image(int(png.width), int(png.height), QImage::Format_RGB888);
    if (!png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr)) {
        ADD_FAILURE() << png.message;
        return QImage();
    }
    return image;
}

struct Chunk {
    QByteArray type;
    QByteArray data;
};

QList<Chunk> Chunks(const QByteArray& file)
{
    QList<Chunk> chunks;
    // Starts after the 8-byte signature. Each chunk takes 12 + length bytes: a 4-byte length, a
    // 4-byte type, the data and a 4-byte CRC. An IHDR of length 13 starting at 8 therefore ends
    // where the next chunk starts, at 33.
    qsizetype at = 8;
    while (at + 12 <= file.size()) {
        const auto* p = reinterpret_cast<const uchar*>(file.constData()) + at;
        const uint32_t length = qFromBigEndian<uint32_t>(p);
        // mid clamps data that runs past the end, but at still moves the full length, so the
        // EXPECT_EQ after the loop catches a truncated file as well as trailing bytes.
        chunks.append({file.mid(at + 4, 4), file.mid(at + 8, length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size());
    return chunks;
}

QByteArray Inflate(const QByteArray& data)
{
    QByteArray out;
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    // One 64 KiB buffer is refilled on each pass, and only the bytes inflate wrote are appended.
    char buffer[65536];
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    // The loop stops on any result other than Z_OK; only Z_STREAM_END means the whole stream was
    // unpacked.
    EXPECT_EQ(result, Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

class PngReadBack : public testing::TestWithParam<WriterTestImages::ImageRow> {};

TEST_P(PngReadBack, LibpngReadsBackTheExactImage)
{
    const QImage image = GetParam().make();
    const QImage decoded = DecodeWithLibpng(Encode(image));
    // A maximum difference of 0 means every channel of every pixel matches.
    EXPECT_EQ(WriterTestImages::Compare(decoded, image).maximum, 0);
}

// The rows cover the waveform, an odd size, a single pixel and a large image.
INSTANTIATE_TEST_SUITE_P(
    Images, PngReadBack,
    testing::Values(WriterTestImages::ImageRow{"Waveform", WriterTestImages::Waveform},
                    WriterTestImages::ImageRow{"Noise7x5", [] { return WriterTestImages::Noise(7, 5); }},
                    WriterTestImages::ImageRow{"OnePixel", [] { return WriterTestImages::Noise(1, 1); }},
                    WriterTestImages::ImageRow{"Noise1200x900",
                                               [] { return WriterTestImages::Noise(1200, 900); }}),
    RowName());

TEST(PngWriter, FileIsRgb8NonInterlacedLevel7WithSubFilterOnEveryRow)
{
    const QImage image = WriterTestImages::Waveform();
    const QByteArray file = Encode(image);
    ASSERT_TRUE(file.startsWith("\x89PNG\r\n\x1a\n"));
    const QList<Chunk> chunks = Chunks(file);
    ASSERT_GE(chunks.size(), 3);
    ASSERT_EQ(chunks.first().type, "IHDR");
    const QByteArray& header = chunks.first().data;
    ASSERT_EQ(header.size(), 13);
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    // The IHDR layout is width (bytes 0–3), height (4–7), bit depth (8), colour type (9),
    // compression (10), filter method (11) and interlace (12).
    EXPECT_EQ(qFromBigEndian<uint32_t>(h), 644u);
    EXPECT_EQ(qFromBigEndian<uint32_t>(h + 4), 527u);
    EXPECT_EQ(h[8], 8);  // bits per sample
    EXPECT_EQ(h[9], 2);  // RGB
    EXPECT_EQ(h[12], 0); // not interlaced
    EXPECT_EQ(chunks.last().type, "IEND");

    QByteArray compressed;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT")
            compressed += chunk.data;
    // The zlib header's level field: 3 stands for levels 7 to 9, 2 for the
    // default level 6.
    ASSERT_GE(compressed.size(), 2);
    // FLEVEL is the top two bits of the second zlib header byte.
    EXPECT_EQ(uchar(compressed[1]) >> 6, 3);
    const QByteArray rows = Inflate(compressed);
    // Each scanline is one filter-type byte followed by 3 bytes per pixel: 1 + 1932 = 1933. Filter
    // type 1 is Sub.
    const int rowBytes = 1 + 644 * 3;
    ASSERT_EQ(rows.size(), qsizetype(rowBytes) * 527);
    for (int y = 0; y < 527; ++y)
        ASSERT_EQ(rows[qsizetype(y) * rowBytes], 1) << "row " << y;
}
} // namespace
