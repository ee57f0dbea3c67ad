#pragma once

#include <QByteArray>
#include <QString>

// Makes bytes the whole content of the file at path, by the rules of
// RegularFile::Replace: only a regular file (or nothing yet) takes them, a
// symbolic link is written through, the file keeps its owner, group, mode
// and links, and a failure leaves the old content. False, with the path and
// the reason, when the file was left as it was.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* errorText);
