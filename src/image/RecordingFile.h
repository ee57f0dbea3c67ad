#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <span>

// A recording file is what the save writes: the picture rows, 640
// hexadecimal digits each (either case), then the end mark "ZE", every line
// ended by a line feed (or, as files from Windows have it, a carriage return
// and a line feed; the end mark may also end the file). A recording has 240
// rows; one with fewer that still ends with "ZE" is a transfer that stayed
// short after its re-reads, which the window shows and saves as it is, so it
// opens as it is. Anything else is refused with its first fault.

// What is wrong with a file that is not a recording.
enum class RecordingFault {
    None,
    Unreadable,    // not a regular file, or the system refused to read it
    Empty,         // not a byte in it
    Binary,        // a byte that is no text: control bytes, no UTF-8
    NotARecording, // line 1 does not even begin as a picture row
    BadDigit,      // a character that is no hexadecimal digit in a row
    ShortRow,      // a row with fewer than 640 digits
    LongRow,       // a line longer than a row
    CutLine,       // the file ends inside a row
    MissingRows,   // the file ends before the 240th row, without "ZE"
    NoEndMarker,   // 240 rows, then something other than "ZE"
    TextAfterEnd,  // anything after "ZE"
};

// One row of the table of faults: its name (for tests and the manuals) and
// its text, where %1 … stand for the details the fault gives (see
// DescribeRecordingFault).
struct RecordingFaultRow {
    RecordingFault fault;
    const char* name;
    const char* text;
};
// Every fault but None, in the order above.
std::span<const RecordingFaultRow> RecordingFaults();

// The outcome of reading a recording file: the recording's lines, or the
// first fault with where it is.
struct RecordingFileCheck {
    RecordingFault fault = RecordingFault::None;
    int line = 0;      // 1-based; 0 when the fault is the file's as a whole
    int column = 0;    // 1-based, for Binary and BadDigit
    int count = 0;     // the digits of a ShortRow or CutLine, the rows before MissingRows
    QString detail;    // the character or byte at fault, or the system's reason
    QStringList lines; // with no fault: the rows, then "ZE"

    bool Complete() const { return fault == RecordingFault::None; }
};

// The most bytes a recording file can hold: 240 rows ended by a carriage
// return and a line feed, then "ZE" ended the same way.
inline constexpr qsizetype kMaxRecordingFileBytes = 240 * (640 + 2) + 2 + 2;

// Checks the bytes of a recording file.
RecordingFileCheck CheckRecordingText(QByteArrayView bytes);

// Reads and checks the recording file at path. Only a regular file is
// opened, and no more than a recording can hold is read: whatever is longer
// has its first fault within those bytes, so a huge file costs nothing.
RecordingFileCheck ReadRecordingFile(const QString& path);

// The fault in the user's language, without the path: "line 5, column 17:
// “g” is not a hexadecimal digit". Empty when there is none.
QString DescribeRecordingFault(const RecordingFileCheck& check);
