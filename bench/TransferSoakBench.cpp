// Transfers in real time, as a user sees them: the real tq5print on a
// desktop of its own (Xvfb with openbox) reads the simulated device at full
// speed, again and again; the Read button starts each read after the first,
// and now and then the device's plug is pulled in the middle of a transfer
// and put back a moment later. Every print question is answered No with the
// keyboard. Prints what became of each transfer and how long it took.
//
//   transfer_soak_bench [transfers, default 10] [pull the plug in every n-th, default 3]
#include "Desktop.h"
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString MainTitle = QStringLiteral("^TQ-5 Print  $");
const QString QuestionTitle = QStringLiteral("^Message\\.$");
const QString WaitBoxTitle = QStringLiteral("^Message$");
const QString PrintQuestion = QStringLiteral("Printing waveform?");
// The Read button's middle, in the main window's coordinates.
constexpr int ReadX = 16 + 76, ReadY = 47 + 20;
constexpr int QuestionWithinMs = 60000;

struct Outcome {
    bool completed = false;   // the print question came
    bool interrupted = false; // the plug came out while the read was under way
    bool stuckWaitBox = false;
    double seconds = 0;     // from the start (or the Read click) to the question
    double readSeconds = 0; // from the read command the question answered to the question
    QString note;
};

class RealTimeSoak {
public:
    bool Start()
    {
        for (const char* sub : {"runtime", "sys", "dev", "state", "cwd", "home"})
            QDir(folder_.path()).mkpath(sub);
        QFile::setPermissions(folder_.path() + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!desktop_.Start())
            return Fail("no desktop: " + desktop_.Error());

        simulator_.start(QStringLiteral(TQ5_SIM_PATH),
                         {"--sysfs-root", Path("sys"), "--dev-root", Path("dev"), "--full-speed", "--log",
                          SimulatorLog(), "--exit-with-parent"});
        QByteArray announced;
        if (!simulator_.waitForStarted() || !WaitFor([&] {
                simulator_.waitForReadyRead(50);
                announced += simulator_.readAllStandardOutput();
                return announced.contains("ready");
            }))
            return Fail("the simulator did not start: " + simulator_.readAllStandardError());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("HOME", Path("home"));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(name, Path("home"));
        env.insert("XDG_RUNTIME_DIR", Path("runtime"));
        env.insert("XDG_STATE_HOME", Path("state"));
        env.insert("TQ5_SYSFS_ROOT", Path("sys"));
        env.insert("TQ5_DEV_ROOT", Path("dev"));
        env.insert("TQ5PRINT_MESSAGE_LOG", MessageLog());
        program_.setProcessEnvironment(env);
        program_.setWorkingDirectory(Path("cwd"));
        program_.setProcessChannelMode(QProcess::MergedChannels);
        clock_.start();
        program_.start(QStringLiteral(TQ5_PRINT_PATH), {});
        if (!program_.waitForStarted())
            return Fail("tq5print did not start");
        WaitFor([&] { return !Windows(MainTitle).isEmpty(); });
        if (Windows(MainTitle).isEmpty())
            return Fail("no main window: " + program_.readAll());
        window_ = Windows(MainTitle).first();
        return true;
    }

    // One transfer: the first starts by itself, the others with Read.
    Outcome Transfer(int number, bool pullThePlug)
    {
        Outcome outcome;
        int questions = Questions();
        const int reads = Count("LR");
        QElapsedTimer timer;
        timer.start();
        if (number > 1 && !ClickRead()) {
            outcome.note = "Read did nothing";
            return outcome;
        }

        if (pullThePlug) {
            // The device sends the whole picture within a few ticks of the
            // program's first look after the read command, so the cut must
            // come soon after the command: watch for it closely.
            QElapsedTimer watch;
            watch.start();
            while (Count("LR") == reads && watch.elapsed() < 15000)
                QThread::msleep(5);
            if (Count("LR") == reads) {
                outcome.note = "no read to interrupt";
                return outcome;
            }
            const int delayMs = (number * 37) % 120;
            QThread::msleep(static_cast<unsigned long>(delayMs));
            Simulator("unplug");
            if (!WaitFor([&] { return Windows(WaitBoxTitle).isEmpty(); }, 5000)) {
                outcome.stuckWaitBox = true;
                outcome.note = "wait box still up 5 s after the unplug; ";
            }
            const int awayMs = 1000 + (number * 331) % 2000;
            QThread::msleep(static_cast<unsigned long>(awayMs));
            // A transfer the device had finished sending is drawn and asked
            // about even so: the cut came too late.
            outcome.interrupted = Questions() == questions;
            if (outcome.interrupted) {
                outcome.note += QString("cut %1 ms after LR, back after %2 ms").arg(delayMs).arg(awayMs);
            } else {
                outcome.note +=
                    QString("sent whole before the cut %1 ms after LR; read again after the replug")
                        .arg(delayMs);
                if (!Answer(outcome))
                    return outcome;
            }
            questions = Questions();
            Simulator("plug");
        }

        QElapsedTimer sinceRead;
        int readsSeen = Count("LR");
        sinceRead.start();
        const bool asked = WaitFor(
            [&] {
                if (Count("LR") > readsSeen) {
                    readsSeen = Count("LR");
                    sinceRead.restart();
                }
                return Questions() > questions;
            },
            QuestionWithinMs);
        outcome.seconds = static_cast<double>(timer.elapsed()) / 1000.0;
        outcome.readSeconds = static_cast<double>(sinceRead.elapsed()) / 1000.0;
        if (!asked) {
            outcome.stuckWaitBox = outcome.stuckWaitBox || !Windows(WaitBoxTitle).isEmpty();
            outcome.note += QString(outcome.note.isEmpty() ? "" : ", ") + "no print question within " +
                            QString::number(QuestionWithinMs / 1000) + " s";
            return outcome;
        }
        outcome.completed = Answer(outcome);
        return outcome;
    }

    void Stop()
    {
        program_.terminate();
        if (!program_.waitForFinished(10000)) {
            program_.kill();
            program_.waitForFinished();
        }
        simulator_.write("quit\n");
        simulator_.closeWriteChannel();
        if (!simulator_.waitForFinished(5000)) {
            simulator_.kill();
            simulator_.waitForFinished();
        }
    }

    QStringList OtherMessages() const
    {
        QStringList other;
        for (const QString& line : ReadText(MessageLog()).split('\n', Qt::SkipEmptyParts))
            if (!line.endsWith(PrintQuestion))
                other << line;
        return other;
    }
    int Count(const QString& command) const
    {
        int n = 0;
        for (const QString& line : ReadText(SimulatorLog()).split('\n', Qt::SkipEmptyParts))
            n += line.section(' ', 1) == command;
        return n;
    }
    const QString& Error() const { return error_; }

private:
    bool Fail(const QString& reason)
    {
        error_ = reason;
        return false;
    }
    QString Path(const char* sub) const { return folder_.path() + "/" + sub; }
    QString MessageLog() const { return folder_.path() + "/messages.log"; }
    QString SimulatorLog() const { return folder_.path() + "/tq5sim.log"; }
    int Questions() const { return static_cast<int>(ReadText(MessageLog()).count(PrintQuestion)); }

    void Simulator(const char* command)
    {
        simulator_.write(QByteArray(command) + '\n');
        simulator_.waitForBytesWritten(1000);
    }

    // Answers the open print question No, from the keyboard; the wait box
    // must be gone by then.
    bool Answer(Outcome& outcome)
    {
        // The program logs the question just before its box shows.
        QStringList boxes;
        WaitFor([&] { return !(boxes = Windows(QuestionTitle)).isEmpty(); }, 10000);
        if (boxes.isEmpty() || !AnswerBox(boxes.first(), "Escape")) {
            outcome.note += " (the question could not be answered)";
            return false;
        }
        if (!WaitFor([&] { return Windows(WaitBoxTitle).isEmpty(); }, 3000)) {
            outcome.stuckWaitBox = true;
            outcome.note += " (wait box still up after the answer)";
        }
        return true;
    }

    // A click that comes just as the window manager brings the window back
    // to the front can be lost; then the user clicks again.
    bool ClickRead()
    {
        const int versions = Count("V 0x80");
        for (int attempt = 0; attempt < 3; ++attempt) {
            ClickAt(window_, ReadX, ReadY);
            if (WaitFor([&] { return Count("V 0x80") > versions; }, 3000))
                return true;
        }
        return false;
    }

    QTemporaryDir folder_;
    Desktop desktop_{folder_.path()};
    QProcess simulator_;
    QProcess program_;
    QString window_;
    QElapsedTimer clock_;
    QString error_;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PrintTimes(const char* what, const std::vector<double>& seconds)
{
    if (seconds.empty())
        return;
    std::printf("%s: min %.2f s, median %.2f s, max %.2f s\n", what,
                *std::min_element(seconds.begin(), seconds.end()), Median(seconds),
                *std::max_element(seconds.begin(), seconds.end()));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int transfers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int unplugEvery = argc > 2 ? std::atoi(argv[2]) : 3;

    RealTimeSoak soak;
    if (!soak.Start()) {
        std::fprintf(stderr, "transfer_soak_bench: %s\n", qPrintable(soak.Error()));
        return 1;
    }
    std::printf(
        "%d transfers of tq5print with tq5sim --full-speed under Xvfb and openbox; the plug is pulled "
        "mid-transfer in every %d%s\n",
        transfers, unplugEvery,
        unplugEvery == 1   ? ""
        : unplugEvery == 2 ? "nd"
        : unplugEvery == 3 ? "rd"
                           : "th");
    int completed = 0, interrupted = 0, recovered = 0, stuck = 0;
    std::vector<double> whole, cut, reads;
    for (int n = 1; n <= transfers; ++n) {
        const bool pull = unplugEvery > 0 && n % unplugEvery == 0;
        const Outcome o = soak.Transfer(n, pull);
        completed += o.completed;
        interrupted += o.interrupted;
        recovered += o.interrupted && o.completed;
        stuck += o.stuckWaitBox;
        if (o.completed) {
            (o.interrupted ? cut : whole).push_back(o.seconds);
            reads.push_back(o.readSeconds);
        }
        std::printf("  %2d  %-7s %-28s %6.2f s  (read %.2f s)  %s\n", n, n == 1 ? "start" : "Read",
                    o.completed ? "drawn, question answered" : "NOT COMPLETED", o.seconds, o.readSeconds,
                    qPrintable(o.note));
        std::fflush(stdout);
        if (!o.completed && !o.interrupted)
            break; // a box left open or a link that stopped: the next ones would tell nothing
    }
    const QStringList other = soak.OtherMessages();
    std::printf("completed %d of %d (each drawn, then the print question); interrupted %d, recovered %d; "
                "stuck wait box %d\n",
                completed, transfers, interrupted, recovered, stuck);
    PrintTimes("time per transfer, Read to question", whole);
    PrintTimes("time per interrupted transfer, Read to question after the replug", cut);
    PrintTimes("time per read, read command to question", reads);
    std::printf("the device received: V 0x80 x%d, IR x%d, LR x%d; other message boxes: %s\n",
                soak.Count("V 0x80"), soak.Count("IR"), soak.Count("LR"),
                other.isEmpty() ? "none" : qPrintable(other.join(" | ")));
    soak.Stop();
    return completed == transfers && stuck == 0 ? 0 : 2;
}
