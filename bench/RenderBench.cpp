// tq5print-render at archive scale: time and peak memory for many recordings
// to one PDF and to a folder, the folder on every core and on one core.
// Usage: render_bench [RECORDINGS] (default 1000). The peak memory is the
// renderer's own maximum resident set, as the kernel reports it for the
// child when it ends.
#include "TestPicture.h"
#include "image/RecordingText.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Run {
    double seconds = 0;
    // Processor time of all the renderer's threads: above the wall time
    // when it ran on more than one core at once.
    double cpuSeconds = 0;
    double peakMb = 0;
    bool ok = false;
};

// Runs the renderer as a child, on the first core only when asked. Its
// messages (a progress line per recording) go to the log; a failed run shows
// the log's end.
Run RunRenderer(const QStringList& arguments, bool oneCore, const QString& log)
{
    const QByteArray logPath = log.toLocal8Bit();
    std::vector<QByteArray> storage{QByteArray(TQ5_RENDER_PATH)};
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (oneCore) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(0, &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        if (FILE* messages = std::fopen(logPath.constData(), "w"))
            dup2(fileno(messages), STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) {
        QFile messages(log);
        if (messages.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "%s\n", messages.readAll().right(2000).constData());
    }
    return run;
}

// Recordings of the built-in picture, each a little different, so that no
// two pages are the same image.
QStringList WriteRecordings(const QString& folder, int count)
{
    static const char digits[] = "0123456789abcdef";
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    QStringList paths;
    for (int n = 0; n < count; ++n) {
        QStringList lines;
        for (int r = 0; r < 240; ++r) {
            QString line;
            for (int c = 0; c < 320; ++c) {
                const uint8_t v = (r == n % 240 && c < 32) ? uint8_t(n) : picture[size_t(r * 320 + c)];
                line += QLatin1Char(digits[v >> 4]);
                line += QLatin1Char(digits[v & 15]);
            }
            lines << line;
        }
        const QString path = folder + QString::asprintf("/rec%05d.txt", n);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            !file.write((RecordingFileLines(lines).join('\n') + '\n').toLatin1()))
            return {};
        paths << path;
    }
    return paths;
}

void Print(const char* what, int recordings, const Run& run)
{
    std::printf("  %-28s %5d recordings: %7.2f s (processor %7.2f s), peak %6.1f MB%s\n", what, recordings,
                run.seconds, run.cpuSeconds, run.peakMb, run.ok ? "" : "  (FAILED)");
}
} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int few = 10;
    if (count < few) {
        std::fprintf(stderr, "render_bench: give at least %d recordings\n", few);
        return 2;
    }
    QTemporaryDir root;
    const QStringList recordings = WriteRecordings(root.path(), count);
    if (recordings.size() != count) {
        std::fprintf(stderr, "render_bench: the recordings could not be written in %s\n",
                     qPrintable(root.path()));
        return 1;
    }
    const QStringList someRecordings = recordings.mid(0, few);
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    std::printf("tq5print-render, %d cores available to it (other load on the machine shows in the times)\n",
                CPU_COUNT(&cores));

    const QString log = root.path() + "/render.log";
    const auto out = [&root](const char* name) { return QStringList{"-o", root.path() + "/" + name}; };
    Print("to a PDF", few, RunRenderer(someRecordings + out("few.pdf"), false, log));
    Print("to a PDF", count, RunRenderer(recordings + out("all.pdf"), false, log));
    Print("to a folder, every core", count, RunRenderer(recordings + out("all-cores/"), false, log));
    Print("to a folder, one core", count, RunRenderer(recordings + out("one-core/"), true, log));
    return 0;
}
