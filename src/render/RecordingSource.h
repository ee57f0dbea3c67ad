#pragma once

#include <QString>
#include <QStringList>

// Reads a recording file for drawing, with the window's own reader: a file
// that is not a complete recording is refused with its first fault. False
// with the reason, after the file's path, in errorText.
bool LoadRecording(const QString& path, QStringList& lines, QString* errorText);
