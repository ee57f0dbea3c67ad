#include "FileReplace.h"

#include "ImageRows.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Only a folder that refuses new files makes the in-place write necessary;
// any other failure to create the temporary file (no such folder, a
// read-only file system, no room) is the answer to give.
bool OnlyTheFolderIsInTheWay(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable();
}

// The file's content from its first byte on becomes content, and nothing
// of what was there before stays after it.
bool OverwriteFromStart(QFile& file, const QByteArray& content, QString* errorText)
{
    if (!file.seek(0) || !ImageRows::WriteAll(file, content.constData(), content.size(), errorText))
        return false;
    if (!file.resize(content.size()) || !file.flush()) {
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    return true;
}

bool ReplaceInPlace(const QString& path, const ContentWriter& write, QString* errorText)
{
    // The new content is complete before the file is touched, so a failing
    // encoder leaves the file as it was.
    QBuffer fresh;
    fresh.open(QIODevice::WriteOnly);
    if (!write(fresh, errorText))
        return false;
    QFile file(path);
    // Read and write: opening must not truncate, and the old content is kept
    // to be written back if the new one does not fit.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    if (OverwriteFromStart(file, fresh.data(), errorText))
        return true;
    file.unsetError();
    OverwriteFromStart(file, old, nullptr);
    return false;
}
} // namespace

bool ReplaceFileContent(const QString& path, const ContentWriter& write, QString* errorText)
{
    QSaveFile file(path);
    // Qt's own fallback would write straight into the target, so a disk that
    // fills up half-way would destroy the existing file; ours keeps it.
    file.setDirectWriteFallback(false);
    // Unbuffered, because a failing write inside Qt's file buffer loses the
    // system's message; the writers hand over whole rows and chunks anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (OnlyTheFolderIsInTheWay(path))
            return ReplaceInPlace(path, write, errorText);
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    if (!write(file, errorText)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        ImageRows::SetError(errorText, file.errorString());
        return false;
    }
    return true;
}
