#pragma once

#include <QString>
#include <QStringList>

// Reads a recording file: one list line per text line, as the device's
// recording is kept. Fails with the reason for anything but a regular file
// (a folder, a FIFO, a device: refused before it is opened), a file that
// cannot be read, or one too large to be a recording (counted as read, so a
// file that keeps growing stops at the limit).
bool ReadRecordFile(const QString& path, QStringList& lines, QString* errorText);
