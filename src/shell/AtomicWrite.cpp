#include "shell/AtomicWrite.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    // Writing straight into the file where the folder allows no temporary
    // file would give up the one promise made here.
    file.setDirectWriteFallback(false);
    // Unbuffered: a write that fails inside Qt's buffer would lose the
    // system's reason for it.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size() && file.commit();
    // An uncommitted file is discarded with the object; the old file stays.
    if (!written && errorText)
        *errorText = path + ": " + file.errorString();
    return written;
}
