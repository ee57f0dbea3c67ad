#include "SaveRules.h"

QStringList ImageFilter::DialogFilters()
{
    return {QStringLiteral("PNG (*.png)"), QStringLiteral("BMP (*.bmp)"), QStringLiteral("JPG (*.jpg)")};
}

QString FilterExtension(int filterIndex)
{
    switch (filterIndex) {
    case ImageFilter::Png:
        return QStringLiteral(".png");
    case ImageFilter::Bmp:
        return QStringLiteral(".bmp");
    case ImageFilter::Jpeg:
        return QStringLiteral(".jpg");
    default:
        return QString();
    }
}

void ApplyFilterExtension(QString& name, int filterIndex)
{
    const QString extension = FilterExtension(filterIndex);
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
