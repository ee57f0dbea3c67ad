// Reads arbitrary bytes as a recording file, as a file named on the command
// line or dropped on the window is read, and decodes every line as the
// drawing does. A line taken as a picture row must really be one.
#include "image/RecordingLine.h"
#include "shell/RecordFile.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The input lives in a file in memory, reached by a path like any other file.
int InputFile()
{
    static const int fd = memfd_create("recording", 0);
    return fd;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = InputFile();
    Check(fd >= 0);
    Check(ftruncate(fd, 0) == 0);
    Check(pwrite(fd, data, size, 0) == ssize_t(size));

    QStringList lines;
    QString error;
    if (!ReadRecordFile(QStringLiteral("/proc/self/fd/%1").arg(fd), lines, &error))
        return 0;
    for (const QString& line : lines) {
        PixelRow row{};
        switch (DecodeRecordingLine(line, row)) {
        case RecordingLineKind::PictureRow:
            Check(line.size() >= 2 * kPictureColumns);
            for (int k = 0; k < kPictureColumns; ++k) {
                Check(IsHexDigit(line[2 * k]) && IsHexDigit(line[2 * k + 1]));
                Check(row[k] == line.mid(2 * k, 2).toUInt(nullptr, 16));
            }
            break;
        case RecordingLineKind::EndMarker:
            Check(line == QLatin1String("ZE"));
            break;
        case RecordingLineKind::MalformedRow:
            Check(line.size() >= 2 && IsHexDigit(line[0]) && IsHexDigit(line[1]));
            break;
        case RecordingLineKind::OtherLine:
            Check(line.size() < 2 || !IsHexDigit(line[0]) || !IsHexDigit(line[1]));
            break;
        }
    }
    return 0;
}
