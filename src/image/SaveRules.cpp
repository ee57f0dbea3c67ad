/*
 * Derives save names and folders from the format table and from the path text alone, without
 * consulting the file system.
 */
#include "SaveRules.h"

QString FilterExtension(int filterIndex)
{
    const SaveFormat* format = SaveFormatAt(filterIndex);
    return format ? FormatExtension(*format) : QString();
}

void ApplyFilterExtension(QString& name, int filterIndex)
{
    const QString extension = FilterExtension(filterIndex);
    // The test is a substring match, so "a.pngx" already counts as holding ".png".
    if (extension.isEmpty() || name.toLower().contains(extension))
        return;
    name += extension;
}

QString SaveFolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}
