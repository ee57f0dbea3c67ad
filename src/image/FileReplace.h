#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Writes the whole content of a file through a device. False, with the reason
// in errorText (may be null), when it could not.
using ContentWriter = std::function<bool(QIODevice& device, QString* errorText)>;

// Puts the content that write produces under path, never leaving a partial
// file behind.
//
// Where the folder allows it, the content goes to a temporary file beside the
// target that is renamed over it once everything has been written and
// flushed; a failure (no permission, disk full) then leaves neither a partial
// file nor a temporary one, and an existing file stays as it was.
//
// A folder without write permission allows no temporary file, but a file in
// it that the user may write is still theirs to replace: then the complete
// new content is made first and written into the existing file, and if that
// write fails the old content is written back (it fits in the room the file
// already holds) and the write's reason is returned. A file that may be
// written but not read is not replaced this way, as its old content could not
// be put back.
//
// errorText receives the system's message, such as "Permission denied".
bool ReplaceFileContent(const QString& path, const ContentWriter& write, QString* errorText);
