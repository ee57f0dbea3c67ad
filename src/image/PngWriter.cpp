#include "PngWriter.h"

#include "ImageRows.h"

#include <QtEndian>

#include <vector>
#include <zlib.h>

namespace {
constexpr int kCompressionLevel = 7;
constexpr uint8_t kFilterSub = 1;
constexpr size_t kIdatSize = 65536;

class ChunkWriter {
public:
    ChunkWriter(QIODevice& device, QString* errorText) : device_(device), errorText_(errorText) {}

    bool Write(const char type[4], const uint8_t* data, uint32_t size)
    {
        uint8_t length[4];
        qToBigEndian<uint32_t>(size, length);
        uLong crc = crc32(0L, Z_NULL, 0);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(type), 4);
        if (size > 0)
            crc = crc32(crc, data, size);
        uint8_t crcBytes[4];
        qToBigEndian<uint32_t>(uint32_t(crc), crcBytes);
        return Put(length, 4) && Put(reinterpret_cast<const uint8_t*>(type), 4) && Put(data, size) &&
               Put(crcBytes, 4);
    }

    bool Put(const uint8_t* data, qint64 size)
    {
        return ImageRows::WriteAll(device_, reinterpret_cast<const char*>(data), size, errorText_);
    }

private:
    QIODevice& device_;
    QString* errorText_;
};

// Owns the deflate stream so that every way out of the writer ends it.
class Deflater {
public:
    Deflater() { ok_ = deflateInit(&stream_, kCompressionLevel) == Z_OK; }
    ~Deflater()
    {
        if (ok_)
            deflateEnd(&stream_);
    }
    bool Ok() const { return ok_; }
    z_stream& Stream() { return stream_; }

private:
    z_stream stream_{};
    bool ok_ = false;
};

// The Sub filter: every byte minus the byte of the same colour one pixel to
// the left, the first pixel unchanged.
void FilterSub(const uchar* rgb, int width, uint8_t* out)
{
    out[0] = kFilterSub;
    const int bytes = width * 3;
    for (int i = 0; i < bytes; ++i)
        out[1 + i] = uint8_t(rgb[i] - (i >= 3 ? rgb[i - 3] : 0));
}
} // namespace

bool WritePng(const QImage& image, QIODevice& device, QString* errorText)
{
    const QImage rgb = ImageRows::AsRgb888(image, errorText);
    if (rgb.isNull())
        return false;
    const int width = rgb.width();
    const int height = rgb.height();
    ChunkWriter chunks(device, errorText);

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13];
    qToBigEndian<uint32_t>(uint32_t(width), header);
    qToBigEndian<uint32_t>(uint32_t(height), header + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // truecolour
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering
    header[12] = 0; // not interlaced
    if (!chunks.Put(kSignature, sizeof kSignature) || !chunks.Write("IHDR", header, sizeof header))
        return false;

    Deflater deflater;
    if (!deflater.Ok()) {
        ImageRows::SetError(errorText, QStringLiteral("The compressor could not be started"));
        return false;
    }
    z_stream& z = deflater.Stream();
    std::vector<uint8_t> filtered(size_t(width) * 3 + 1);
    std::vector<uint8_t> idat(kIdatSize);
    z.next_out = idat.data();
    z.avail_out = uInt(idat.size());

    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        if (!last) {
            FilterSub(rgb.constScanLine(y), width, filtered.data());
            z.next_in = filtered.data();
            z.avail_in = uInt(filtered.size());
        }
        for (;;) {
            const int result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (result == Z_STREAM_ERROR) {
                ImageRows::SetError(errorText, QStringLiteral("The compressor failed"));
                return false;
            }
            const bool full = z.avail_out == 0;
            const bool done = last && result == Z_STREAM_END;
            if (full || (done && z.avail_out < idat.size())) {
                if (!chunks.Write("IDAT", idat.data(), uint32_t(idat.size() - z.avail_out)))
                    return false;
                z.next_out = idat.data();
                z.avail_out = uInt(idat.size());
            }
            if (done || (!last && z.avail_in == 0 && !full))
                break;
        }
    }
    return chunks.Write("IEND", nullptr, 0);
}
