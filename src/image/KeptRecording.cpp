/*
 * Keeps each received recording as a text file in a folder per day of receipt, named by its time.
 * PathFor picks the first free name; Keep reports that path, makes the day folder and hands the
 * lines to SaveWaveformFile with the recording-text filter.
 */
#include "KeptRecording.h"

#include "ImageFileSaver.h"
#include "SaveFormats.h"

#include <QDir>
#include <QFileInfo>

QString KeptRecording::PathFor(const QString& folder, const QDateTime& received)
{
    const QDir day(folder + QLatin1Char('/') + received.toString(QStringLiteral("yyyy-MM-dd")));
    // No colons: the files are copied to other systems and handed to tools
    // that read a colon as a separator.
    const QString time = received.toString(QStringLiteral("HH-mm-ss"));
    QString path = day.filePath(time + QStringLiteral(".txt"));
    // With 14-30-05.txt taken, the next try is 14-30-05-2.txt, then -3; numbering starts at 2
    // because the bare name counts as the first.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = day.filePath(QStringLiteral("%1-%2.txt").arg(time).arg(n));
    return path;
}

bool KeptRecording::Keep(const QString& folder, const QStringList& lines, const QDateTime& received,
                         QString* keptPath, QString* errorText)
{
    if (folder.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("the folder for kept recordings cannot be made");
        return false;
    }
    const QString path = PathFor(folder, received);
    // Reported before the folder is made, so a failure can still name the intended file.
    if (keptPath)
        *keptPath = path;
    const QString day = QFileInfo(path).path();
    if (!QDir().mkpath(day)) {
        if (errorText)
            *errorText = QStringLiteral("%1: the folder cannot be made").arg(day);
        return false;
    }
    const QImage noPicture;
    return SaveWaveformFile({noPicture, lines}, path, ImageFilter::RecordingText, errorText);
}
