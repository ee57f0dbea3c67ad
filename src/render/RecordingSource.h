#pragma once

#include <QString>
#include <QStringList>

// Reads a recording file for drawing, with the program's own reader, and
// refuses what cannot be a recording: a folder, a file that cannot be read,
// binary data (NUL bytes, control characters, bytes that are not text), or
// a text whose first line is not a picture row. False with the reason, after
// the file's path, in errorText.
bool LoadRecording(const QString& path, QStringList& lines, QString* errorText);
