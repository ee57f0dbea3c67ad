/*
 * Builds the shared table of damaged recording files from one whole recording. Each row pairs a
 * name, a function that makes the damaged bytes, the fault expected first, the line it is reported
 * on and words its message must contain. Whole joins the recording lines with line feeds and ends
 * with one. LineStart turns a 1-based line number into a byte offset, which works only because
 * every line before the end mark has the same length.
 */
#include "DamagedRecordings.h"

#include "TestRecording.h"

namespace {
// LineStart depends on this fixed length, so the picture rows must not vary in width.
constexpr qsizetype kLine = 2 * kPictureColumns + 1; // a row and its line feed

// The whole recording with its n-th line (1-based) starting at the result.
qsizetype LineStart(int n)
{
    // For n = 5 this is 4 * kLine, the four full lines that come before it.
    return (n - 1) * kLine;
}
} // namespace

QByteArray DamagedRecordings::Whole()
{
    // toLatin1 gives one byte per character, so the byte offsets from LineStart stay valid in the
    // result.
    return (TestRecording::Recording(TestRecording::DopplerPixel).join('\n') + '\n').toLatin1();
}

std::vector<DamagedRecordings::Row> DamagedRecordings::Rows()
{
    using F = RecordingFault;
    return {
        {"BadDigitInRow5", [] { return Whole().replace(LineStart(5) + 16, 1, "g"); }, F::BadDigit, 5,
         "column 17"},
        {"RowOneDigitShort", [] { return Whole().remove(LineStart(7), 1); }, F::ShortRow, 7, "639 digits"},
        {"RowOneDigitLong", [] { return Whole().insert(LineStart(3), "0"); }, F::LongRow, 3, "longer"},
        {"First100LinesOnly", [] { return Whole().left(LineStart(101)); }, F::MissingRows, 101,
         "100 of the 240"},
        {"NoEndMark", [] { return Whole().left(LineStart(241)); }, F::NoEndMarker, 241, "“ZE”"},
        {"RowInPlaceOfEndMark",
         [] { return Whole().left(LineStart(241)) + Whole().left(LineStart(2)) + "ZE\n"; }, F::NoEndMarker,
         241, "“ZE”"},
        {"CutInTheMiddleOfALine", [] { return Whole().left(LineStart(120) + 300); }, F::CutLine, 120,
         "300 digits"},
        {"TextAfterTheEndMark", [] { return Whole() + "Start\n"; }, F::TextAfterEnd, 242, "follows"},
        {"Empty", [] { return QByteArray(); }, F::Empty, 0, "empty"},
        {"Binary", [] { return QByteArray("\x01\x02\x03\xff\xfe", 5).repeated(100); }, F::Binary, 1,
         "binary"},
        {"NulInARow", [] { return Whole().replace(LineStart(2) + 40, 1, QByteArray(1, '\0')); }, F::Binary, 2,
         "binary"},
        {"Png", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, F::Binary, 1, "binary"},
        {"LogLinesOnly", [] { return QByteArray("Start\nCOM5 Quorva Doppler USB (COM5)\nEnd\n"); },
         F::NotARecording, 1, "picture row"},
        {"NewlinesOnly", [] { return QByteArray(16 * 1024 * 1024, '\n'); }, F::NotARecording, 1,
         "picture row"},
        {"OneHugeLine", [] { return QByteArray(16 * 1024 * 1024, 'a'); }, F::LongRow, 1, "longer"},
    };
}
