#include "FileReplace.h"

#include "ImageRows.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFile>

bool ReplaceFileContent(const QString& path, const ContentWriter& write, QString* errorText)
{
    const std::string name = QFile::encodeName(path).toStdString();
    std::string reason;
    // Refused before the content is made: nothing is drawn for a device.
    if (!RegularFile::MayWrite(name, reason)) {
        ImageRows::SetError(errorText, QString::fromLocal8Bit(reason));
        return false;
    }
    // The new content is complete before the file is touched, so a failing
    // encoder leaves the file as it was.
    QBuffer fresh;
    fresh.open(QIODevice::WriteOnly);
    if (!write(fresh, errorText))
        return false;
    const QByteArray& content = fresh.data();
    if (RegularFile::Replace(name, std::string_view(content.constData(), std::size_t(content.size())), reason))
        return true;
    ImageRows::SetError(errorText, QString::fromLocal8Bit(reason));
    return false;
}
