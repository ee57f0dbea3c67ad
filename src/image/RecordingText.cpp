/*
 * Turns the window's list into what a recording file holds. The file text and the raw picture
 * bytes both stop at the first line that does not decode as a whole picture row, so they always
 * agree with each other.
 */
#include "RecordingText.h"

#include "ImageRows.h"
#include "RecordingLine.h"

namespace {
const QString kEndMarker = QStringLiteral("ZE");
}

QStringList RecordingFileLines(const QStringList& lines)
{
    QStringList recording;
    PixelRow row;
    for (const QString& line : lines) {
        // A line with more than 640 digits still decodes as a row and is kept whole, characters
        // after the 640th included.
        if (DecodeRecordingLine(line, row) != RecordingLineKind::PictureRow)
            break;
        recording << line;
    }
    // The end mark is added only after at least one row, so an empty result is how
    // WriteRecordingText knows there is nothing to save.
    if (!recording.isEmpty())
        recording << kEndMarker;
    return recording;
}

bool WriteRecordingText(const QStringList& lines, QIODevice& device, QString* errorText)
{
    const QStringList recording = RecordingFileLines(lines);
    if (recording.isEmpty()) {
        ImageRows::SetError(errorText, QStringLiteral("There is no recording to save: the list holds no "
                                                      "picture row."));
        return false;
    }
    // Joining with line feeds and appending one more ends every line with a line feed, the end
    // mark included.
    const QByteArray text = (recording.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return ImageRows::WriteAll(device, text.constData(), text.size(), errorText);
}

QByteArray RecordingPictureBytes(const QStringList& lines)
{
    QByteArray bytes;
    PixelRow row;
    for (const QString& line : lines) {
        if (DecodeRecordingLine(line, row) != RecordingLineKind::PictureRow)
            break;
        bytes.append(reinterpret_cast<const char*>(row.data()), qsizetype(row.size()));
    }
    return bytes;
}
