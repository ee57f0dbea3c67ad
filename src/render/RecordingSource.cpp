/*
 * Lines are handed out only when the file reader finds the recording complete; otherwise lines
 * stays untouched and errorText gets the path and the first fault.
 */
#include "RecordingSource.h"

#include "image/RecordingFile.h"

bool LoadRecording(const QString& path, QStringList& lines, QString* errorText)
{
    RecordingFileCheck check = ReadRecordingFile(path);
    if (!check.Complete()) {
        if (errorText)
            *errorText = path + QStringLiteral(": ") + DescribeRecordingFault(check);
        return false;
    }
    lines = std::move(check.lines);
    return true;
}
