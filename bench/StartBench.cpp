// The program's start-up against an empty Qt window of the same size on the
// same desktop (Xvfb with openbox): the time from starting the process to its
// window being mapped, in pairs run one after the other so that a machine
// whose speed drifts drifts for both, and the process's peak memory
// (VmHWM) when its window is mapped and again once it has settled. Printed
// with no archive set up and with `[Archive] Host` set.
//
//   start_bench [pairs] [path of tq5print]
#include "Desktop.h"
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int ShowBoundMs = 30000;
constexpr unsigned long SettleMs = 2000;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The peak resident memory of a process so far, in MB.
double PeakMegabytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Watches the display for a window of a given process being mapped. Every
// top-level window is created as a child of the root; the window manager
// maps it later, so selecting its own map events on creation sees the map.
class MapWatch {
public:
    MapWatch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = Atom("_NET_WM_PID");
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    bool Ok() const { return ok_; }

    // Waits until a window of pid is mapped; false when none is within the bound.
    bool WaitForMap(qint64 pid, int boundMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < boundMs) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection_),
                                                                             &std::free);
            if (!event) {
                if (xcb_connection_has_error(connection_))
                    return false;
                QThread::usleep(200);
                continue;
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (created->parent == root_) {
                    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK, &mask);
                    // Mapped before the selection took effect: no map event will come.
                    if (Mapped(created->window) && PidOf(created->window) == pid)
                        return true;
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (PidOf(mapped->window) == pid)
                    return true;
            }
        }
        return false;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    bool Mapped(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return mapped;
    }
    qint64 PidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    bool ok_ = false;
};

struct StartFigures {
    double seconds = 0;
    double peakAtShow = 0;
    double peakSettled = 0;
    bool ok = false;
};

// One start of a program in folders of its own, ended once measured.
StartFigures MeasureStart(const QString& program, const QString& settings)
{
    StartFigures figures;
    QTemporaryDir root;
    for (const char* sub : {"sys", "dev", "state", "runtime", "cwd", "home"})
        QDir(root.path()).mkpath(sub);
    QFile::setPermissions(root.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!settings.isEmpty()) {
        QFile ini(root.path() + "/cwd/TQ5Print.ini");
        if (!ini.open(QIODevice::WriteOnly) || ini.write(settings.toUtf8()) < 0)
            return figures;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("HOME", root.path() + "/home");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(name, root.path() + "/home");
    env.insert("TQ5_SYSFS_ROOT", root.path() + "/sys");
    env.insert("TQ5_DEV_ROOT", root.path() + "/dev");
    env.insert("XDG_STATE_HOME", root.path() + "/state");
    env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");

    MapWatch watch;
    if (!watch.Ok())
        return figures;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root.path() + "/cwd");
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForStarted() || !watch.WaitForMap(process.processId(), ShowBoundMs)) {
        std::fprintf(stderr, "%s showed no window (%s)\n", qPrintable(program),
                     process.state() == QProcess::NotRunning
                         ? qPrintable(QString("ended with %1").arg(process.exitCode()))
                         : "still running");
        EndProcess(&process);
        return figures;
    }
    figures.seconds = timer.nsecsElapsed() / 1e9;
    figures.peakAtShow = PeakMegabytes(process.processId());
    QThread::msleep(SettleMs);
    figures.peakSettled = PeakMegabytes(process.processId());
    figures.ok = figures.peakAtShow > 0;
    EndProcess(&process);
    return figures;
}

bool Compare(const char* what, const QString& program, const QString& settings, int pairs)
{
    std::vector<double> ratios, programSeconds, emptySeconds, atShow, settled, emptyPeak;
    // One start of each first, not counted: files read for the first time.
    MeasureStart(program, settings);
    MeasureStart(QStringLiteral(TQ5_EMPTY_WINDOW_PATH), {});
    for (int pair = 0; pair < pairs; ++pair) {
        const StartFigures ours = MeasureStart(program, settings);
        const StartFigures empty = MeasureStart(QStringLiteral(TQ5_EMPTY_WINDOW_PATH), {});
        if (!ours.ok || !empty.ok) {
            std::fprintf(stderr, "%s: a window was not shown within %d s\n", what, ShowBoundMs / 1000);
            return false;
        }
        ratios.push_back(ours.seconds / empty.seconds);
        programSeconds.push_back(ours.seconds);
        emptySeconds.push_back(empty.seconds);
        atShow.push_back(ours.peakAtShow);
        settled.push_back(ours.peakSettled);
        emptyPeak.push_back(empty.peakAtShow);
    }
    std::printf("tq5print start, %s (median of %d pairs): window shown after %.3f s against %.3f s for an "
                "empty Qt window = %.2f x (pair ratios %.2f .. %.2f); peak memory %.1f MB when shown, "
                "%.1f MB %lu s later (empty window %.1f MB)\n",
                what, pairs, Median(programSeconds), Median(emptySeconds), Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), Median(atShow), Median(settled),
                SettleMs / 1000, Median(emptyPeak));
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TQ5_PRINT_PATH);

    QTemporaryDir folder;
    Desktop desktop(folder.path());
    if (!desktop.Start()) {
        std::fprintf(stderr, "no desktop: %s\n", qPrintable(desktop.Error()));
        return 1;
    }
    // An archive on a port where nothing answers: set up, never reached.
    const QString archive = QStringLiteral("[Archive]\nHost=127.0.0.1\nPort=1\nCalledAE=ARCHIVE\n");
    if (!Compare("no archive", program, {}, pairs) || !Compare("[Archive] Host set", program, archive, pairs))
        return 1;
    return 0;
}
