#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Writes the whole content of a file through a device. False, with the reason
// in errorText (may be null), when it could not.
using ContentWriter = std::function<bool(QIODevice& device, QString* errorText)>;

// Puts the content that write produces under path, never leaving a partial
// file behind. The content is made in memory first, so a failing encoder
// leaves the file untouched; it then goes in place by the rules of
// RegularFile::Replace: only a regular file (or nothing yet) takes it, a
// symbolic link is written through, the file keeps its owner, group, mode and
// links, and in a folder that allows no new file the user's writable file is
// written in place with its old content put back if the new one fails.
//
// errorText receives the reason, such as "Permission denied" or "is a
// device, not a file".
bool ReplaceFileContent(const QString& path, const ContentWriter& write, QString* errorText);
