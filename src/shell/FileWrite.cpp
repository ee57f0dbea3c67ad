/*
 * Converts the path to the file system's encoding, hands the bytes to RegularFile::Replace, and
 * puts the path in front of any reason it gives.
 */
#include "shell/FileWrite.h"

#include "platform/RegularFile.h"

#include <QFile>

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* errorText)
{
    std::string reason;
    if (RegularFile::Replace(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())), reason))
        return true;
    if (errorText)
        *errorText = path + ": " + QString::fromLocal8Bit(reason);
    return false;
}
