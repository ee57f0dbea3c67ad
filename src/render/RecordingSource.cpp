#include "RecordingSource.h"

#include "image/RecordingLine.h"
#include "shell/RecordFile.h"

namespace {
// Text as a recording file holds it: printable characters, tabs and the
// carriage returns of Windows line ends. The reader turns NUL bytes and
// control bytes into those characters and bytes that are no UTF-8 into the
// replacement character.
bool IsText(const QStringList& lines)
{
    for (const QString& line : lines)
        for (const QChar c : line) {
            const char16_t u = c.unicode();
            if ((u < 0x20 && u != '\t' && u != '\r') || u == 0x7F || c == QChar::ReplacementCharacter)
                return false;
        }
    return true;
}

bool Fail(QString* errorText, const QString& path, const QString& why)
{
    if (errorText)
        *errorText = path + QStringLiteral(": ") + why;
    return false;
}
} // namespace

bool LoadRecording(const QString& path, QStringList& lines, QString* errorText)
{
    QStringList read;
    if (!ReadRecordFile(path, read, errorText))
        return false;
    if (!IsText(read))
        return Fail(errorText, path, QStringLiteral("holds binary data, not the text of a recording"));
    PixelRow row;
    if (read.isEmpty() || DecodeRecordingLine(read.first(), row) != RecordingLineKind::PictureRow)
        return Fail(errorText, path,
                    QStringLiteral("is not a recording: its first line is not a picture row "
                                   "of 640 hexadecimal digits"));
    lines = read;
    return true;
}
