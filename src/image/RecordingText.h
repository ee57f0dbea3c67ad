#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// The recording that a list holds, as a recording file keeps it: the picture
// rows from the top of the list down to the first line that is none (the
// rows the drawing draws), then the end marker "ZE". Empty when the list
// does not begin with a picture row.
QStringList RecordingFileLines(const QStringList& lines);

// Writes RecordingFileLines(lines) as text, every line ended by a line feed,
// so that reading the file gives those lines back. False, with the reason in
// errorText (may be null), when the list holds no recording or the device
// fails.
bool WriteRecordingText(const QStringList& lines, QIODevice& device, QString* errorText);

// The picture bytes of RecordingFileLines(lines), row after row, as the
// device sent them: 320 bytes a row, 76,800 for a whole recording.
QByteArray RecordingPictureBytes(const QStringList& lines);
