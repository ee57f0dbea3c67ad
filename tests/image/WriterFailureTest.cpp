// What every image writer does when it cannot write: false with the device's
// own reason, whichever byte the device fails at, and never an end of the
// program; a null image is refused.
#include "FailDevice.h"
#include "NamedRows.h"
#include "WriterTestImages.h"
#include "image/BmpWriter.h"
#include "image/JpegWriter.h"
#include "image/PngWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct WriterRow {
    std::string name;
    WriterTestImages::Writer writer;
};

const WriterRow kPng{"PNG", WritePng};
const WriterRow kBmp{"BMP", WriteBmp};
const WriterRow kJpeg{"JPEG", WriteJpeg};

// Where the device fails: after a number of bytes from the start, half-way,
// or a number of bytes before the end of the complete file.
enum class From { Start, Half, End };

struct FailRow {
    std::string name;
    WriterTestImages::Writer writer;
    From from;
    qint64 bytes;
};

std::vector<FailRow> FailRows()
{
    std::vector<FailRow> rows;
    auto add = [&rows](const WriterRow& w, std::initializer_list<qint64> fromStart) {
        for (qint64 at : fromStart)
            rows.push_back({w.name + "_After" + std::to_string(at), w.writer, From::Start, at});
        rows.push_back({w.name + "_HalfWay", w.writer, From::Half, 0});
        rows.push_back({w.name + "_12Short", w.writer, From::End, 12});
        rows.push_back({w.name + "_1Short", w.writer, From::End, 1});
    };
    // Inside and at the edges of the format's headers and blocks:
    // signature 8, IHDR ends at 33, first IDAT header at 41.
    add(kPng, {0, 7, 8, 20, 33, 40, 5000});
    // File header 14, info header ends at 54.
    add(kBmp, {0, 20, 54, 55});
    // The writer hands libjpeg an output buffer of 16384 bytes.
    add(kJpeg, {0, 2, 100, 16384});
    return rows;
}

class WriterOnFailingDevice : public testing::TestWithParam<FailRow> {};

TEST_P(WriterOnFailingDevice, GivesFalseWithTheDevicesReason)
{
    const FailRow& row = GetParam();
    const QImage image = WriterTestImages::Waveform();
    const qint64 full = WriterTestImages::Encode(row.writer, image).size();
    const qint64 limit = row.from == From::Start  ? row.bytes
                         : row.from == From::Half ? full / 2
                                                  : full - row.bytes;
    FailDevice device(limit);
    QString error;
    EXPECT_FALSE(row.writer(image, device, &error));
    EXPECT_EQ(error, "No space left on device");
}

INSTANTIATE_TEST_SUITE_P(Limits, WriterOnFailingDevice, testing::ValuesIn(FailRows()), RowName());

class Writer : public testing::TestWithParam<WriterRow> {};

TEST_P(Writer, ExactlyEnoughRoomIsEnough)
{
    const QImage image = WriterTestImages::Waveform();
    const QByteArray file = WriterTestImages::Encode(GetParam().writer, image);
    FailDevice roomy(file.size());
    EXPECT_TRUE(GetParam().writer(image, roomy, nullptr));
    EXPECT_EQ(roomy.Written(), file);
}

TEST_P(Writer, NullImageIsRefused)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(GetParam().writer(QImage(), buffer, &error));
    EXPECT_EQ(error, "The image is empty");
    EXPECT_TRUE(buffer.data().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, Writer, testing::Values(kPng, kBmp, kJpeg), RowName());

} // namespace
