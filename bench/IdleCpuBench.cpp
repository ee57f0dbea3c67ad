// The program's cost at rest: its CPU time, how often its threads wake
// (voluntary and involuntary context switches of all its threads), and what
// one wake-up costs, read from /proc. The program runs on a desktop of its
// own (Xvfb with openbox), in folders of its own, in these cases: no device
// at all; a simulated device at full speed after one transfer, while the
// print question is still open; the printer dialog that its Yes opens, still
// open; and the same once the dialog is cancelled with the keyboard. A
// question or dialog that waits for the user should cost no more than rest.
//
//   idle_cpu_bench [seconds] [path of tq5print]
//
// The path lets the same cases measure another build of the program.
#include "Desktop.h"
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
const QString PrinterDialogTitle = QStringLiteral("^Print$");
constexpr unsigned long SettleSeconds = 5;

// What a process has used so far, summed over all its threads.
struct Usage {
    double cpuSeconds = 0;
    long long switches = 0;
    bool ok = false;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long long StatusField(const QByteArray& status, const QByteArray& name)
{
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().toLongLong();
    return 0;
}

Usage UsageOf(qint64 pid)
{
    Usage usage;
    const QString base = QString("/proc/%1").arg(pid);
    const QStringList tasks = QDir(base + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        const QString folder = base + "/task/" + task;
        // The first field of schedstat is the thread's time on a CPU in
        // nanoseconds, finer than the clock ticks of stat.
        usage.cpuSeconds += Read(folder + "/schedstat").split(' ').value(0).toDouble() / 1e9;
        const QByteArray status = Read(folder + "/status");
        usage.switches += StatusField(status, "voluntary_ctxt_switches") +
                          StatusField(status, "nonvoluntary_ctxt_switches");
    }
    usage.ok = !tasks.isEmpty();
    return usage;
}

// One run of the program in fresh folders; the device tree may be filled by a
// simulator. Measures once the program has settled.
class IdleRun {
public:
    explicit IdleRun(const QString& program) : program_(program)
    {
        for (const char* sub : {"sys", "dev", "state", "runtime", "cwd", "home"})
            QDir(root_.path()).mkpath(sub);
        QFile::setPermissions(root_.path() + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~IdleRun()
    {
        for (QProcess* process : {&programProcess_, &simulator_}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    bool StartDesktop()
    {
        if (!desktop_.Start()) {
            std::fprintf(stderr, "no desktop: %s\n", qPrintable(desktop_.Error()));
            return false;
        }
        // Read after the desktop started: it names its display in this process's environment.
        env_ = QProcessEnvironment::systemEnvironment();
        env_.remove("QT_QPA_PLATFORM");
        env_.insert("HOME", root_.path() + "/home");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env_.insert(name, root_.path() + "/home");
        env_.insert("TQ5_SYSFS_ROOT", root_.path() + "/sys");
        env_.insert("TQ5_DEV_ROOT", root_.path() + "/dev");
        env_.insert("XDG_STATE_HOME", root_.path() + "/state");
        env_.insert("XDG_RUNTIME_DIR", root_.path() + "/runtime");
        env_.insert("TQ5PRINT_MESSAGE_LOG", MessageLog());
        return true;
    }

    bool StartSimulator()
    {
        simulator_.setProcessEnvironment(env_);
        simulator_.start(QStringLiteral(TQ5_SIM_PATH), {"--tree", root_.path(), "--full-speed"});
        return simulator_.waitForStarted() &&
               WaitFor([&] { return QFile::exists(root_.path() + "/dev/ttyUSB0"); }, 10000);
    }
    bool StartProgram()
    {
        programProcess_.setProcessEnvironment(env_);
        programProcess_.setWorkingDirectory(root_.path() + "/cwd");
        programProcess_.start(program_, {});
        return programProcess_.waitForStarted();
    }
    bool WaitForMessage(const QString& text, int maxMs)
    {
        return WaitFor([&] { return QString::fromUtf8(Read(MessageLog())).contains(text); }, maxMs);
    }
    // Answers the window that is open with a key, as a user does: Return
    // for the box's default (Yes), Escape for No or Cancel.
    bool Answer(const QString& titlePattern, const QString& key)
    {
        QStringList windows;
        WaitFor([&] { return !(windows = Windows(titlePattern)).isEmpty(); }, 10000);
        return !windows.isEmpty() && AnswerBox(windows.first(), key, titlePattern);
    }
    bool WaitForWindow(const QString& titlePattern, int maxMs)
    {
        return WaitFor([&] { return !Windows(titlePattern).isEmpty(); }, maxMs);
    }
    // Prints CPU and wake-ups over the given seconds; false when /proc could not be read.
    bool Measure(const char* what, int seconds)
    {
        // A fresh window is still shown, laid out and painted for a few
        // seconds on a busy machine; that is start-up, not rest.
        QThread::sleep(SettleSeconds);
        const qint64 pid = programProcess_.processId();
        const Usage before = UsageOf(pid);
        QThread::sleep(static_cast<unsigned long>(seconds));
        const Usage after = UsageOf(pid);
        if (!before.ok || !after.ok) {
            std::fprintf(stderr, "could not read the program's use from /proc\n");
            return false;
        }
        const double cpu = after.cpuSeconds - before.cpuSeconds;
        const long long switches = after.switches - before.switches;
        std::printf("tq5print idle, %s: %.4f s of CPU in %d s = %.3f %% of one core; %lld context switches "
                    "= %.1f wake-ups/s; %.0f us of CPU per wake-up\n",
                    what, cpu, seconds, 100.0 * cpu / seconds, switches,
                    static_cast<double>(switches) / seconds, switches > 0 ? 1e6 * cpu / switches : 0.0);
        std::fflush(stdout);
        return true;
    }

private:
    QString MessageLog() const { return root_.path() + "/messages.log"; }

    QString program_;
    QTemporaryDir root_;
    Desktop desktop_{root_.path()};
    QProcessEnvironment env_;
    QProcess programProcess_;
    QProcess simulator_;
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TQ5_PRINT_PATH);

    {
        IdleRun run(program);
        if (!run.StartDesktop())
            return 1;
        if (!run.StartProgram()) {
            std::fprintf(stderr, "tq5print did not start\n");
            return 1;
        }
        if (!run.Measure("no device", seconds))
            return 1;
    }
    {
        IdleRun run(program);
        if (!run.StartDesktop())
            return 1;
        if (!run.StartSimulator()) {
            std::fprintf(stderr, "the simulator did not start\n");
            return 1;
        }
        if (!run.StartProgram()) {
            std::fprintf(stderr, "tq5print did not start\n");
            return 1;
        }
        if (!run.WaitForMessage(QStringLiteral("Printing waveform?"), 60000)) {
            std::fprintf(stderr, "no print question within a minute\n");
            return 1;
        }
        if (!run.Measure("connected after one transfer, print question open", seconds))
            return 1;
        if (!run.Answer(QStringLiteral("^Message\\.$"), QStringLiteral("Return")) ||
            !run.WaitForWindow(PrinterDialogTitle, 10000)) {
            std::fprintf(stderr, "Yes to the print question opened no printer dialog\n");
            return 1;
        }
        if (!run.Measure("connected after one transfer, printer dialog open", seconds))
            return 1;
        if (!run.Answer(PrinterDialogTitle, QStringLiteral("Escape"))) {
            std::fprintf(stderr, "the printer dialog could not be cancelled\n");
            return 1;
        }
        if (!run.Measure("connected after one transfer, print question answered", seconds))
            return 1;
    }
    return 0;
}
