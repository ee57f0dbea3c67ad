#include "shell/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// A full recording is about 154 kB of text; anything far beyond that is not
// one, and reading it whole could exhaust memory.
constexpr qint64 MaxRecordFileBytes = 16 * 1024 * 1024;
} // namespace

bool ReadRecordFile(const QString& path, QStringList& lines, QString* errorText)
{
    const QFileInfo info(path);
    auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = path + ": " + why;
        return false;
    };
    if (info.isDir())
        return fail(QStringLiteral("is a folder, not a recording file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(file.errorString());
    if (file.size() > MaxRecordFileBytes)
        return fail(QStringLiteral("is too large to be a recording file"));
    QTextStream in(&file);
    QStringList read;
    QString line;
    while (in.readLineInto(&line))
        read.append(line);
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    lines = read;
    return true;
}
