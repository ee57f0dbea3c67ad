/*
 * Keeps each built object as <folder>/<SOP Instance UID>.dcm. Put writes one through
 * RegularFile::WritePrivate, Waiting lists the UIDs still present, and Remove deletes one once it
 * is confirmed; with an empty folder name, Put refuses and Waiting returns nothing.
 */
#include "archive/Outbox.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Outbox::Outbox(const QString& folder) : folder_(folder) {}

QString Outbox::PathOf(const QString& sopInstanceUid) const
{
    return folder_ + '/' + sopInstanceUid + QLatin1String(Suffix);
}

QString Outbox::Put(const QString& sopInstanceUid, const QByteArray& file)
{
    if (folder_.isEmpty())
        return QStringLiteral("no outbox folder");
    std::string reason;
    if (!RegularFile::WritePrivate(PathOf(sopInstanceUid).toStdString(),
                                   std::string_view(file.constData(), size_t(file.size())), reason))
        return QString::fromStdString(reason);
    return {};
}

QStringList Outbox::Waiting() const
{
    if (folder_.isEmpty())
        return {};
    // Hidden files are writes a kill cut short: never whole, never sent.
    const QFileInfoList files =
        QDir(folder_).entryInfoList({QStringLiteral("*") + QLatin1String(Suffix)},
                                    QDir::Files | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    QStringList uids;
    for (const QFileInfo& f : files)
        uids.append(f.completeBaseName());
    return uids;
}

bool Outbox::Remove(const QString& sopInstanceUid)
{
    return QFile::remove(PathOf(sopInstanceUid));
}
