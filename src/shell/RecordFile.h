#pragma once

#include <QString>
#include <QStringList>

// Reads a recording file: one list line per text line, as the device's
// recording is kept. Fails with the reason for a folder, a file that cannot
// be read, or one too large to be a recording.
bool ReadRecordFile(const QString& path, QStringList& lines, QString* errorText);
