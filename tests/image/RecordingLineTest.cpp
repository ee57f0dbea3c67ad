#include "image/RecordingLine.h"
#include "QtPrinters.h"
#include "TestRecording.h"

#include <gtest/gtest.h>

namespace {
PixelRow Counting()
{
    PixelRow row;
    for (int c = 0; c < kPictureColumns; ++c)
        row[c] = uint8_t(c * 7 + 3);
    return row;
}

TEST(RecordingLine, DecodesPairsInColumnOrderInEitherCase)
{
    const PixelRow expected = Counting();
    const QString lower = TestRecording::Line(expected);
    for (const QString& line : {lower, lower.toUpper(), lower + "ffZE trailing text"}) {
        PixelRow row{};
        EXPECT_EQ(DecodeRecordingLine(line, row), RecordingLineKind::PictureRow);
        EXPECT_EQ(row, expected);
    }
}

TEST(RecordingLine, UpperAndLowerCaseRecordingsDrawTheSameImage)
{
    const QStringList lower = TestRecording::Recording(TestRecording::DopplerPixel);
    QStringList upper;
    for (const QString& line : lower)
        upper << (line == "ZE" ? line : line.toUpper());
    EXPECT_EQ(TestRecording::Draw(lower, 2), TestRecording::Draw(upper, 2));
}

struct KindCase {
    const char* what;
    QString line;
    RecordingLineKind kind;
};

TEST(RecordingLine, ClassifiesLinesThatAreNoPictureRow)
{
    const QString good = TestRecording::Line(Counting());
    QString badPairLate = good;
    badPairLate[601] = QLatin1Char('g');
    QString nonAscii = good;
    nonAscii[10] = QChar(0x0660); // a digit, but not a hexadecimal one
    const KindCase cases[] = {
        {"end marker", "ZE", RecordingLineKind::EndMarker},
        {"end marker in lower case", "ze", RecordingLineKind::OtherLine},
        {"end marker with a space", "ZE ", RecordingLineKind::OtherLine},
        {"log line", "Start", RecordingLineKind::OtherLine},
        {"port line", "COM5 Quorva Doppler USB (COM5)", RecordingLineKind::OtherLine},
        {"empty", "", RecordingLineKind::OtherLine},
        {"one digit", "a", RecordingLineKind::OtherLine},
        {"information line", "4952010203040506", RecordingLineKind::MalformedRow},
        {"log line starting with two letters a-f", "Ada port", RecordingLineKind::MalformedRow},
        {"one digit short", good.left(639), RecordingLineKind::MalformedRow},
        {"non-hex pair further on", badPairLate, RecordingLineKind::MalformedRow},
        {"non-ASCII digit", nonAscii, RecordingLineKind::MalformedRow},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        PixelRow row;
        row.fill(42);
        EXPECT_EQ(DecodeRecordingLine(c.line, row), c.kind);
        // A line that is not drawn leaves the row as it was.
        EXPECT_EQ(row[0], 42);
        EXPECT_EQ(row[319], 42);
    }
}

TEST(RecordingLine, DrawingStopsAtTheFirstLineThatIsNoPictureRow)
{
    const QStringList allRed = TestRecording::Recording([](int, int) { return uint8_t(249); });
    const QImage cleared = TestRecording::Draw({}, 2);
    EXPECT_EQ(TestRecording::Draw(QStringList{"ZE"} + allRed, 2), cleared);
    EXPECT_EQ(TestRecording::Draw(QStringList{"Start"} + allRed, 2), cleared);

    // Two rows, then the device information line: only two rows drawn.
    QStringList lines = allRed.mid(0, 2);
    lines << "4952010203" << allRed.mid(2);
    const QImage image = TestRecording::Draw(lines, 2);
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 0, 2), qRgb(255, 255, 255));
}
} // namespace
