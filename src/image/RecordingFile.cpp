/*
 * Checks the bytes of a recording file line by line and returns either its picture rows followed
 * by the end mark, or the first fault with its line, column, count and detail. ReadRecordingFile
 * reads the file under a size cap and feeds CheckRecordingText, which runs one RecordingTextCheck
 * over the bytes. DescribeRecordingFault turns a fault into a translated sentence from the kFaults
 * table, which pairs each fault with a name and a message. The scanner keeps a byte position and
 * the rows taken so far, and each step moves past one whole line.
 */
#include "RecordingFile.h"

#include "WaveformImage.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <array>

namespace {
// Two hexadecimal digits per picture column; a row must hold exactly this many.
constexpr int kRowDigits = 2 * kPictureColumns;
const QString kEndMarker = QStringLiteral("ZE");

// The texts are marked here, so that lupdate finds them in context
// "RecordingFile"; DescribeRecordingFault fills in the details.
constexpr std::array kFaults{
    // The system's own words ("is a folder, not a file", "Permission denied").
    RecordingFaultRow{RecordingFault::Unreadable, "Unreadable", "%1"},
    RecordingFaultRow{RecordingFault::Empty, "Empty",
                      QT_TRANSLATE_NOOP("RecordingFile", "the file is empty")},
    RecordingFaultRow{
        RecordingFault::Binary, "Binary",
        QT_TRANSLATE_NOOP("RecordingFile",
                          "line %1, column %2: byte %3 is binary data, not the text of a recording")},
    RecordingFaultRow{RecordingFault::NotARecording, "NotARecording",
                      QT_TRANSLATE_NOOP("RecordingFile", "line 1 is not a picture row of 640 hexadecimal "
                                                         "digits: this is not a recording")},
    RecordingFaultRow{
        RecordingFault::BadDigit, "BadDigit",
        QT_TRANSLATE_NOOP("RecordingFile", "line %1, column %2: %3 is not a hexadecimal digit")},
    RecordingFaultRow{
        RecordingFault::ShortRow, "ShortRow",
        QT_TRANSLATE_NOOP("RecordingFile", "line %1 holds %2 digits, not the 640 of a picture row")},
    RecordingFaultRow{
        RecordingFault::LongRow, "LongRow",
        QT_TRANSLATE_NOOP("RecordingFile", "line %1 is longer than the 640 digits of a picture row")},
    RecordingFaultRow{RecordingFault::CutLine, "CutLine",
                      QT_TRANSLATE_NOOP("RecordingFile", "line %1 is cut off after %2 digits: the file ends "
                                                         "inside a picture row")},
    RecordingFaultRow{RecordingFault::MissingRows, "MissingRows",
                      QT_TRANSLATE_NOOP("RecordingFile",
                                        "the file ends at line %1, after %2 of the 240 picture "
                                        "rows and without the end mark “ZE”")},
    RecordingFaultRow{RecordingFault::NoEndMarker, "NoEndMarker",
                      QT_TRANSLATE_NOOP("RecordingFile",
                                        "line %1 is not the end mark “ZE” that follows the 240 "
                                        "picture rows")},
    RecordingFaultRow{RecordingFault::TextAfterEnd, "TextAfterEnd",
                      QT_TRANSLATE_NOOP("RecordingFile", "line %1: text follows the end mark “ZE”")},
};

bool IsHexDigit(char c)
{
    // Either letter case is accepted, so rows written in upper or lower case read the same.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The bytes of one UTF-8 character starting at `at`, or 0 when they are no
// well-formed character (then they are binary data, not text).
int Utf8Length(QByteArrayView bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // Lead bytes that no well-formed character starts with (continuation bytes, overlong two-byte
    // leads, values above 0xF4) give length 0 and count as binary.
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    const QString decoded = QString::fromUtf8(bytes.sliced(at, length));
    // Decoding catches the remaining cases: a sequence the decoder rejects comes back as the
    // replacement character.
    if (decoded.contains(QChar::ReplacementCharacter) || decoded.isEmpty())
        return 0;
    return length;
}

// Reads the lines of a recording one by one and stops at the first fault.
class RecordingTextCheck {
public:
    explicit RecordingTextCheck(QByteArrayView bytes) : bytes_(bytes) {}

    RecordingFileCheck Run()
    {
        if (bytes_.isEmpty())
            return Fault(RecordingFault::Empty, 0);
        for (int line = 1;; ++line) {
            if (pos_ == bytes_.size()) {
                RecordingFileCheck check = Fault(rows_.size() < kPictureRows ? RecordingFault::MissingRows
                                                                             : RecordingFault::NoEndMarker,
                                                 line);
                check.count = int(rows_.size());
                return check;
            }
            // The end mark is looked for only after a row has been taken, so a file that begins
            // with ZE fails as no recording on its first character.
            if (!rows_.isEmpty() && TakeEndMarker()) {
                if (pos_ != bytes_.size())
                    return Fault(RecordingFault::TextAfterEnd, line + 1);
                RecordingFileCheck check;
                check.lines = rows_;
                // Success carries the rows with the end mark appended, so the list reads like the
                // file's lines.
                check.lines << kEndMarker;
                return check;
            }
            // Once the picture is full, the line has already failed the end mark check above, so
            // it is reported as a missing mark.
            if (rows_.size() == kPictureRows)
                return Fault(RecordingFault::NoEndMarker, line);
            RecordingFileCheck fault;
            if (!TakeRow(line, fault))
                return fault;
        }
    }

private:
    RecordingFileCheck Fault(RecordingFault kind, int line) const
    {
        RecordingFileCheck check;
        check.fault = kind;
        check.line = line;
        return check;
    }

    // The line end at pos_: 1 for a line feed, 2 for a carriage return and a
    // line feed, 0 for none.
    int LineEndAt(qsizetype at) const
    {
        if (at < bytes_.size() && bytes_[at] == '\n')
            return 1;
        // A lone carriage return not followed by a line feed is no line end, so inside a row it
        // becomes a binary byte fault.
        if (at + 1 < bytes_.size() && bytes_[at] == '\r' && bytes_[at + 1] == '\n')
            return 2;
        return 0;
    }

    // Whether the file ends at `at`, counting a carriage return that lost
    // its line feed to a cut as the end.
    bool EndsAt(qsizetype at) const
    {
        return at == bytes_.size() || (at + 1 == bytes_.size() && bytes_[at] == '\r');
    }

    bool TakeEndMarker()
    {
        // The mark must be the two upper-case bytes Z and E followed by the end of the file or a
        // line end; ZE followed by other text is not taken here and falls to the row parser.
        if (pos_ + 2 > bytes_.size() || bytes_[pos_] != 'Z' || bytes_[pos_ + 1] != 'E')
            return false;
        const qsizetype after = pos_ + 2;
        if (EndsAt(after)) {
            // Jumping to the end also swallows a trailing lone carriage return.
            pos_ = bytes_.size();
            return true;
        }
        if (const int end = LineEndAt(after)) {
            pos_ = after + end;
            return true;
        }
        return false;
    }

    bool TakeRow(int line, RecordingFileCheck& fault)
    {
        const qsizetype start = pos_;
        int digits = 0;
        for (;;) {
            // The loop stops at a line end or at the end of the file without consuming it; the
            // step past it comes after the length checks.
            if (EndsAt(pos_) || LineEndAt(pos_))
                break;
            const char c = bytes_[pos_];
            if (!IsHexDigit(c)) {
                // Columns are one-based and count the digits already accepted, so a bad character
                // after 12 digits is at column 13.
                fault = CharacterFault(line, digits + 1);
                return false;
            }
            // The first digit past a full row is reported without scanning the rest of the line.
            if (++digits > kRowDigits) {
                fault = Fault(RecordingFault::LongRow, line);
                return false;
            }
            ++pos_;
        }
        // A file that stops inside a row is reported as cut, which differs from a short row ended
        // by a line break. A first line with no digits at all (a file holding only a carriage
        // return) counts as no recording.
        if (EndsAt(pos_) && digits < kRowDigits) {
            fault = Fault(line == 1 && digits == 0 ? RecordingFault::NotARecording : RecordingFault::CutLine,
                          line);
            fault.count = digits;
            return false;
        }
        if (digits < kRowDigits) {
            fault = Fault(line == 1 ? RecordingFault::NotARecording : RecordingFault::ShortRow, line);
            fault.count = digits;
            return false;
        }
        // Only the digits are kept; Latin-1 is exact here because every byte is an ASCII hex
        // digit.
        rows_ << QString::fromLatin1(bytes_.sliced(start, kRowDigits));
        // At the end of the file the step covers a trailing lone carriage return; otherwise it
        // moves past the LF or CRLF.
        pos_ += EndsAt(pos_) ? bytes_.size() - pos_ : LineEndAt(pos_);
        return true;
    }

    // A character in a row that is no hexadecimal digit.
    RecordingFileCheck CharacterFault(int line, int column) const
    {
        const auto byte = static_cast<unsigned char>(bytes_[pos_]);
        const bool control = byte < 0x20 || byte == 0x7F;
        const int length = byte < 0x80 ? 1 : Utf8Length(bytes_, pos_);
        // Control bytes and malformed UTF-8 cannot be quoted, so they are reported as binary by
        // their byte value; a tab lands here.
        if (control || length == 0) {
            RecordingFileCheck check = Fault(RecordingFault::Binary, line);
            check.column = column;
            check.detail = QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
            return check;
        }
        // A readable character at the very start means the file is some other text, so the message
        // says it is no recording rather than naming one character.
        if (line == 1 && column == 1)
            return Fault(RecordingFault::NotARecording, line);
        RecordingFileCheck check = Fault(RecordingFault::BadDigit, line);
        check.column = column;
        // The length is at least 1 here: ASCII gives 1, and a zero UTF-8 length took the binary
        // branch.
        const QString character = QString::fromUtf8(bytes_.sliced(pos_, length));
        // A space would be invisible between quotes.
        check.detail =
            byte == ' ' ? QStringLiteral("U+0020") : QStringLiteral("“") + character + QStringLiteral("”");
        return check;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    QStringList rows_;
};
} // namespace

std::span<const RecordingFaultRow> RecordingFaults()
{
    // Exposes the whole table, so callers can go through every fault with its name and message.
    return kFaults;
}

RecordingFileCheck CheckRecordingText(QByteArrayView bytes)
{
    return RecordingTextCheck(bytes).Run();
}

RecordingFileCheck ReadRecordingFile(const QString& path)
{
    std::string bytes;
    std::string reason;
    // The path goes through the file-system encoding, and the file is read whole up to the
    // recording size cap.
    switch (RegularFile::Read(QFile::encodeName(path).toStdString(), std::size_t(kMaxRecordingFileBytes),
                              bytes, reason)) {
    case RegularFile::ReadResult::Read:
    case RegularFile::ReadResult::TooLarge:
        // Longer than any recording: its first fault lies within the bytes read.
        return CheckRecordingText(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    case RegularFile::ReadResult::Refused:
    case RegularFile::ReadResult::Failed:
        break;
    }
    RecordingFileCheck check;
    check.fault = RecordingFault::Unreadable;
    // The reason comes in the local 8-bit encoding; the message for Unreadable is only this
    // reason.
    check.detail = QString::fromLocal8Bit(reason);
    return check;
}

QString DescribeRecordingFault(const RecordingFileCheck& check)
{
    for (const RecordingFaultRow& row : kFaults) {
        if (row.fault != check.fault)
            continue;
        // Translated in the context the table marked the text in, then the placeholders are filled
        // in order: line, then column or count, then detail.
        const QString text = QCoreApplication::translate("RecordingFile", row.text);
        switch (check.fault) {
        case RecordingFault::Unreadable:
            return check.detail;
        case RecordingFault::Empty:
        case RecordingFault::NotARecording:
            return text;
        case RecordingFault::Binary:
        case RecordingFault::BadDigit:
            return text.arg(check.line).arg(check.column).arg(check.detail);
        case RecordingFault::ShortRow:
        case RecordingFault::CutLine:
        case RecordingFault::MissingRows:
            return text.arg(check.line).arg(check.count);
        case RecordingFault::LongRow:
        case RecordingFault::NoEndMarker:
        case RecordingFault::TextAfterEnd:
            return text.arg(check.line);
        case RecordingFault::None:
            break;
        }
    }
    // None, or a fault without a table row, gives an empty string.
    return {};
}
