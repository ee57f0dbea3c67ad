#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes in one step: the bytes go to a
// temporary file in the same folder, reach the disk, and only then take the
// file's name. A kill or a full disk at any moment leaves either the old file
// or the new one, never a part of either. An existing file keeps its
// permissions; a symbolic link is written through. False, with the system's
// reason, when the file could not be replaced.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText);
