// What reading a recording file costs: a whole recording, and files that
// cannot be one however large they are (16 MiB of line feeds, one line of
// 16 MiB, a recording cut in its last row). Prints the time per read and the
// process's peak memory after all of them; a reader that read a huge file
// whole would show it there.
//
//   recording_file_bench [reads, default 200]
#include "image/RecordingFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
QByteArray WholeRecording()
{
    QByteArray text;
    for (int row = 0; row < 240; ++row) {
        for (int column = 0; column < 320; ++column)
            text += QByteArray::number((row + column) % 256 + 256, 16).right(2);
        text += '\n';
    }
    return text + "ZE\n";
}

void Measure(const QString& path, const QByteArray& bytes, const char* what, int reads)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::exit(1);
    file.close();
    RecordingFileCheck check = ReadRecordingFile(path);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reads; ++i)
        check = ReadRecordingFile(path);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / reads;
    const QString outcome = check.Complete() ? QStringLiteral("taken") : DescribeRecordingFault(check);
    std::printf("%-34s %9.1f us per read  %s\n", what, us, qPrintable(outcome));
    QFile::remove(path);
}
} // namespace

int main(int argc, char** argv)
{
    const int reads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString path = folder.filePath(QStringLiteral("scan.txt"));
    const QByteArray whole = WholeRecording();
    Measure(path, whole, "a whole recording (154 kB)", reads);
    Measure(path, QByteArray(16 * 1024 * 1024, '\n'), "16 MiB of line feeds", reads);
    Measure(path, QByteArray(16 * 1024 * 1024, 'a'), "one line of 16 MiB", reads);
    Measure(path, whole.left(whole.size() - 400), "cut in its last row", reads);
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the process: %ld kB (the files written included)\n", usage.ru_maxrss);
    return 0;
}
