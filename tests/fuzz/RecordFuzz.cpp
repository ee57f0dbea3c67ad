// Reads arbitrary bytes as a recording file, as a file named on the command
// line, dropped on the window or given to the renderer is read. What is
// taken must be a whole recording that the save writes back byte for byte
// the same way it reads; what is refused must name its fault.
#include "image/RecordingFile.h"
#include "image/RecordingLine.h"
#include "image/RecordingText.h"

#include <QBuffer>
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

// The input lives in a file in memory, reached by a path like any other file.
int InputFile()
{
    static const int fd = memfd_create("recording", 0);
    return fd;
}

void CheckRecording(const QStringList& lines)
{
    Check(lines.size() >= 2 && lines.size() <= kPictureRows + 1);
    Check(lines.last() == QLatin1String("ZE"));
    for (qsizetype n = 0; n + 1 < lines.size(); ++n) {
        PixelRow row{};
        Check(lines[n].size() == 2 * kPictureColumns);
        Check(DecodeRecordingLine(lines[n], row) == RecordingLineKind::PictureRow);
    }
    // What the save writes of it is read back as the same recording.
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    Check(WriteRecordingText(lines, saved, nullptr));
    Check(CheckRecordingText(saved.data()).lines == lines);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = InputFile();
    Check(fd >= 0);
    Check(ftruncate(fd, 0) == 0);
    Check(pwrite(fd, data, size, 0) == ssize_t(size));

    const RecordingFileCheck read = ReadRecordingFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
    const RecordingFileCheck checked =
        CheckRecordingText(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    Check(read.fault == checked.fault && read.line == checked.line && read.lines == checked.lines);
    if (read.Complete()) {
        CheckRecording(read.lines);
        return 0;
    }
    Check(read.lines.isEmpty());
    Check(read.fault != RecordingFault::Unreadable);
    Check(read.line >= 0 && read.line <= kPictureRows + 2);
    Check(!DescribeRecordingFault(read).isEmpty());
    return 0;
}
