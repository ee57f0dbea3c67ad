/*
 * Reads a recording through RegularFile::Read with a size cap and turns each failure into a reason
 * prefixed with the path. On success it splits the bytes into lines with a text-mode QTextStream.
 */
#include "shell/RecordFile.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QTextStream>

namespace {
// A full recording is about 154 kB of text; anything far beyond that is not
// one, and reading it whole could exhaust memory.
constexpr qint64 MaxRecordFileBytes = 16 * 1024 * 1024;
} // namespace

bool ReadRecordFile(const QString& path, QStringList& lines, QString* errorText)
{
    auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = path + ": " + why;
        return false;
    };
    std::string bytes;
    std::string reason;
    // The path goes in the file system's own encoding, since RegularFile takes a std::string path.
    switch (RegularFile::Read(QFile::encodeName(path).toStdString(), MaxRecordFileBytes, bytes, reason)) {
    case RegularFile::ReadResult::Read:
        break;
    case RegularFile::ReadResult::TooLarge:
        return fail(QStringLiteral("is larger than %1 MiB, too large to be a recording file")
                        .arg(MaxRecordFileBytes / (1024 * 1024)));
    case RegularFile::ReadResult::Refused:
    case RegularFile::ReadResult::Failed:
        return fail(QString::fromLocal8Bit(reason));
    }
    // fromRawData does not copy: content borrows bytes, which must outlive the buffer and the
    // stream, as it does within this function.
    QByteArray content = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&content);
    // Text mode turns CRLF into LF, so lines with either ending carry no trailing carriage return.
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&buffer);
    QStringList read;
    QString line;
    while (in.readLineInto(&line))
        read.append(line);
    // lines is assigned only on success; on any failure the caller's list is left as it was.
    lines = read;
    return true;
}
