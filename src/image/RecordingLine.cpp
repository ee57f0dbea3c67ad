/*
 * Classifies one line of the recording list by its first two characters and, when the line is a
 * picture row, decodes its first 320 hexadecimal pairs into the palette indices of one picture
 * row.
 */
#include "RecordingLine.h"

namespace {
// The value of a hexadecimal digit, or -1.
int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

RecordingLineKind DecodeRecordingLine(const QString& line, PixelRow& row)
{
    // "ZE" reaches this branch because 'Z' is not a hexadecimal digit, so the end mark is
    // recognised only after the line fails to start as a row.
    if (line.size() < 2 || HexValue(line[0]) < 0 || HexValue(line[1]) < 0)
        return line == QLatin1String("ZE") ? RecordingLineKind::EndMarker : RecordingLineKind::OtherLine;
    if (line.size() < 2 * kPictureColumns)
        return RecordingLineKind::MalformedRow;

    // Decoding into a local row means a line that fails at, say, pair 200 leaves the caller's row
    // exactly as it was.
    PixelRow decoded;
    const QChar* digits = line.constData();
    for (int k = 0; k < kPictureColumns; ++k) {
        const int high = HexValue(digits[2 * k]);
        const int low = HexValue(digits[2 * k + 1]);
        if (high < 0 || low < 0)
            return RecordingLineKind::MalformedRow;
        decoded[k] = uint8_t(high * 16 + low);
    }
    row = decoded;
    return RecordingLineKind::PictureRow;
}
