// The program's CPU use while it idles with the 10 ms tick running and no
// device attached: starts tq5print on Qt's offscreen platform with an empty
// device tree, lets it settle, and reads its CPU time from /proc over 10 s.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {
// utime + stime of a process, in clock ticks.
long long CpuTicks(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir root;
    for (const char* sub : {"sys", "dev", "state", "runtime", "cwd"})
        QDir(root.path()).mkpath(sub);
    QFile::setPermissions(root.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TQ5_SYSFS_ROOT", root.path() + "/sys");
    env.insert("TQ5_DEV_ROOT", root.path() + "/dev");
    env.insert("XDG_STATE_HOME", root.path() + "/state");
    env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(root.path() + "/cwd");
    program.start(QStringLiteral(TQ5_PRINT_PATH), {});
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "tq5print did not start\n");
        return 1;
    }
    QThread::sleep(2);
    const long long before = CpuTicks(program.processId());
    QThread::sleep(static_cast<unsigned long>(seconds));
    const long long after = CpuTicks(program.processId());
    program.kill();
    program.waitForFinished();
    if (before < 0 || after < 0) {
        std::fprintf(stderr, "could not read the program's CPU time\n");
        return 1;
    }
    const double cpuSeconds = static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf(
        "tq5print idle with the tick running, no device: %.2f s of CPU in %d s = %.2f %% of one core\n",
        cpuSeconds, seconds, 100.0 * cpuSeconds / seconds);
    return 0;
}
