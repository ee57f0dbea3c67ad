#include "BmpWriter.h"

#include "ImageRows.h"

#include <QtEndian>

#include <vector>

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void Put16(uint8_t*& p, uint16_t v)
{
    qToLittleEndian<uint16_t>(v, p);
    p += 2;
}

void Put32(uint8_t*& p, uint32_t v)
{
    qToLittleEndian<uint32_t>(v, p);
    p += 4;
}
} // namespace

bool WriteBmp(const QImage& image, QIODevice& device, QString* errorText)
{
    const QImage rgb = ImageRows::AsRgb888(image, errorText);
    if (rgb.isNull())
        return false;
    const uint64_t width = uint64_t(rgb.width());
    const uint64_t height = uint64_t(rgb.height());
    const uint64_t stride = (width * 3 + 3) / 4 * 4;
    const uint64_t pixelBytes = stride * height;
    const uint64_t fileSize = kFileHeaderSize + kInfoHeaderSize + pixelBytes;
    if (fileSize > 0xFFFFFFFFu) {
        ImageRows::SetError(errorText, QStringLiteral("The image is too large for a bitmap file"));
        return false;
    }

    uint8_t headers[kFileHeaderSize + kInfoHeaderSize];
    uint8_t* p = headers;
    *p++ = 'B';
    *p++ = 'M';
    Put32(p, uint32_t(fileSize));
    Put32(p, 0); // reserved
    Put32(p, kFileHeaderSize + kInfoHeaderSize);
    Put32(p, kInfoHeaderSize);
    Put32(p, uint32_t(width));
    Put32(p, uint32_t(height)); // positive: bottom-up
    Put16(p, 1);                // planes
    Put16(p, 24);               // bits per pixel
    Put32(p, 0);                // no compression
    Put32(p, uint32_t(pixelBytes));
    Put32(p, uint32_t(qMax(0, rgb.dotsPerMeterX())));
    Put32(p, uint32_t(qMax(0, rgb.dotsPerMeterY())));
    Put32(p, 0); // colours used
    Put32(p, 0); // important colours
    if (!ImageRows::WriteAll(device, reinterpret_cast<const char*>(headers), sizeof headers, errorText))
        return false;

    std::vector<uint8_t> line(stride, 0);
    for (int y = int(height) - 1; y >= 0; --y) {
        const uchar* src = rgb.constScanLine(y);
        for (uint64_t x = 0; x < width; ++x) {
            line[3 * x] = src[3 * x + 2];
            line[3 * x + 1] = src[3 * x + 1];
            line[3 * x + 2] = src[3 * x];
        }
        if (!ImageRows::WriteAll(device, reinterpret_cast<const char*>(line.data()), qint64(stride),
                                 errorText))
            return false;
    }
    return true;
}
