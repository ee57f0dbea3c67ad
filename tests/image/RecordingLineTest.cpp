/*
 * Tests DecodeRecordingLine, which sorts one text line into a picture row, the end marker, another
 * line or a malformed row, and fills the PixelRow only for a picture row. It also tests
 * TestRecording::Draw, which stops plotting at the first line that is not a picture row.
 */
#include "image/RecordingLine.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "TestRecording.h"

#include <gtest/gtest.h>

namespace {
// c * 7 + 3 wraps in uint8_t and gives neighbouring columns different values, so swapped digits or
// columns show. Column 1 gives 10; column 37 gives 262, which wraps to 6.
PixelRow Counting()
{
    PixelRow row;
    for (int c = 0; c < kPictureColumns; ++c)
        row[c] = uint8_t(c * 7 + 3);
    return row;
}

struct PictureLineRow {
    std::string name;
    QString (*line)(const QString& lower);
};

class PictureLine : public testing::TestWithParam<PictureLineRow> {};

TEST_P(PictureLine, DecodesPairsInColumnOrder)
{
    const PixelRow expected = Counting();
    // Zeroed, so a column the decoder leaves unwritten fails the comparison.
    PixelRow row{};
    EXPECT_EQ(DecodeRecordingLine(GetParam().line(TestRecording::Line(expected)), row),
              RecordingLineKind::PictureRow);
    EXPECT_EQ(row, expected);
}

// The third row shows that anything after the 640 digits is ignored.
INSTANTIATE_TEST_SUITE_P(
    Lines, PictureLine,
    testing::Values(PictureLineRow{"LowerCase", [](const QString& lower) { return lower; }},
                    PictureLineRow{"UpperCase", [](const QString& lower) { return lower.toUpper(); }},
                    PictureLineRow{"TextAfter640Digits",
                                   [](const QString& lower) { return lower + "ffZE trailing text"; }}),
    RowName());

TEST(RecordingLine, UpperAndLowerCaseRecordingsDrawTheSameImage)
{
    const QStringList lower = TestRecording::Recording(TestRecording::DopplerPixel);
    QStringList upper;
    for (const QString& line : lower)
        upper << (line == "ZE" ? line : line.toUpper());
    EXPECT_EQ(TestRecording::Draw(lower, 2), TestRecording::Draw(upper, 2));
}

struct KindRow {
    std::string name;
    QString (*line)();
    RecordingLineKind kind;
};

QString Good()
{
    return TestRecording::Line(Counting());
}

class LineKind : public testing::TestWithParam<KindRow> {};

TEST_P(LineKind, ClassifiesALineThatIsNoPictureRow)
{
    PixelRow row;
    // The 42s reveal any write the decoder makes to the row.
    row.fill(42);
    EXPECT_EQ(DecodeRecordingLine(GetParam().line(), row), GetParam().kind);
    // A line that is not drawn leaves the row as it was.
    EXPECT_EQ(row[0], 42);
    EXPECT_EQ(row[319], 42);
}

// Only the exact text ZE is the end marker. A line that starts with two hex digits but is not a
// full row of them is malformed (Ada port, 4952…, 639 digits, a bad pair at 601). Other lines,
// including the empty line and a single digit, are other lines.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineKind,
    testing::Values(
        KindRow{"EndMarker", [] { return QString("ZE"); }, RecordingLineKind::EndMarker},
        KindRow{"EndMarkerInLowerCase", [] { return QString("ze"); }, RecordingLineKind::OtherLine},
        KindRow{"EndMarkerWithASpace", [] { return QString("ZE "); }, RecordingLineKind::OtherLine},
        KindRow{"LogLine", [] { return QString("Start"); }, RecordingLineKind::OtherLine},
        KindRow{"PortLine", [] { return QString("COM5 Quorva Doppler USB (COM5)"); },
                RecordingLineKind::OtherLine},
        KindRow{"Empty", [] { return QString(); }, RecordingLineKind::OtherLine},
        KindRow{"OneDigit", [] { return QString("a"); }, RecordingLineKind::OtherLine},
        KindRow{"InformationLine", [] { return QString("4952010203040506"); },
                RecordingLineKind::MalformedRow},
        KindRow{"LogLineStartingWithTwoLettersAToF", [] { return QString("Ada port"); },
                RecordingLineKind::MalformedRow},
        KindRow{"OneDigitShort", [] { return Good().left(639); }, RecordingLineKind::MalformedRow},
        KindRow{"NonHexPairFurtherOn",
                [] {
                    QString line = Good();
                    line[601] = QLatin1Char('g');
                    return line;
                },
                RecordingLineKind::MalformedRow},
        KindRow{"NonAsciiDigit",
                [] {
                    QString line = Good();
                    line[10] = QChar(0x0660); // a digit, but not a hexadecimal one
                    return line;
                },
                RecordingLineKind::MalformedRow}),
    RowName());

TEST(RecordingLine, DrawingStopsAtTheFirstLineThatIsNoPictureRow)
{
    const QStringList allRed = TestRecording::Recording([](int, int) { return uint8_t(249); });
    // Drawing no lines gives the cleared image, the reference for a drawing that stops at once.
    const QImage cleared = TestRecording::Draw({}, 2);
    EXPECT_EQ(TestRecording::Draw(QStringList{"ZE"} + allRed, 2), cleared);
    EXPECT_EQ(TestRecording::Draw(QStringList{"Start"} + allRed, 2), cleared);

    // Two rows, then the device information line: only two rows drawn.
    QStringList lines = allRed.mid(0, 2);
    // The information line starts with a hex pair, so it is malformed and ends the drawing. Row 1
    // is red, row 2 is still white.
    lines << "4952010203" << allRed.mid(2);
    const QImage image = TestRecording::Draw(lines, 2);
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(TestRecording::PictureColour(image, 2, 0, 2), qRgb(255, 255, 255));
}
} // namespace
