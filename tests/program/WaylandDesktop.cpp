/*
 * Runs a headless sway desktop of one check's own and lets the check act in it. Start must come
 * first: it makes the private runtime folder, starts a session bus there, then sway, and waits for
 * sway's two sockets, a held keyboard and the bar's tray host. The socket names and the bus
 * address kept by Start go into every client's environment, which Run uses for swaymsg, wtype,
 * gdbus and grim. Stop ends the keyboard and sway's whole process group, and the destructor drops
 * the bus only after that.
 */
#include "WaylandDesktop.h"

#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The headless output at the size of the X11 checks' screen, and the bar
// that hosts the tray; no Xwayland, which the checks never need.
const char* const Config = "output HEADLESS-1 resolution 1280x1024\n"
                           "xwayland disable\n"
                           "bar {\n"
                           "    tray_output *\n"
                           "}\n";

// Walks both tiled and floating children of every node; only nodes of type con or floating_con
// that carry a pid count as windows.
void CollectWindows(const QJsonObject& node, QList<QJsonObject>& windows)
{
    if (node.contains("pid") && (node["type"] == "con" || node["type"] == "floating_con"))
        windows << node;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node[children].toArray())
            CollectWindows(child.toObject(), windows);
}
} // namespace

WaylandDesktop::WaylandDesktop(const QString& folder, std::optional<uid_t> runAs)
    : folder_(folder), runAs_(runAs)
{
}

// Stop runs first so the compositor's group is gone while its bus still exists.
WaylandDesktop::~WaylandDesktop()
{
    Stop();
    bus_.reset();
}

bool WaylandDesktop::Fail(const QString& reason)
{
    error_ = reason;
    return false;
}

void WaylandDesktop::Stop()
{
    // group_ is zero until Start has a running compositor and again after Stop, so a second Stop
    // does nothing.
    if (group_ <= 0)
        return;
    // The compositor leads a process group of its own, which its bar joins.
    // The bar outlives the compositor when it does not notice the end in
    // time, and spins once the bus is gone: the whole group goes, before
    // the bus.
    if (keyboard_) {
        keyboard_->kill();
        keyboard_->waitForFinished();
    }
    ::kill(-group_, SIGTERM);
    if (!compositor_->waitForFinished(3000))
        ::kill(-group_, SIGKILL);
    // With the first SIGKILL sent on a timeout, this wait returns once the compositor is gone.
    compositor_->waitForFinished();
    ::kill(-group_, SIGKILL);
    group_ = 0;
}

bool WaylandDesktop::Start()
{
    const QString runtime = RuntimeFolder();
    // The folder must be private to its user; with runAs it is also given to that uid, used as the
    // group id as well.
    if (!QDir().mkpath(runtime) || ::chmod(runtime.toLocal8Bit().constData(), 0700) != 0)
        return Fail("cannot make the runtime folder " + runtime);
    if (runAs_ && ::chown(runtime.toLocal8Bit().constData(), *runAs_, *runAs_) != 0)
        return Fail("cannot give the runtime folder to the desktop's user");
    const QString config = folder_ + "/sway.config";
    QFile configFile(config);
    if (!configFile.open(QIODevice::WriteOnly) || configFile.write(Config) < 0)
        return Fail("cannot write " + config);
    configFile.close();

    // The bus socket lives in the runtime folder, and the daemon runs as the desktop's user.
    bus_ = std::make_unique<SessionBus>(runtime, runAs_);
    if (!bus_->Start())
        return Fail(bus_->Error());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Display variables inherited from the check's own session are dropped so neither sway nor its
    // bar connects to another desktop.
    for (const char* name :
         {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "SWAYSOCK", "I3SOCK", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("HOME", folder_);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus_->Address());
    // Headless wlroots backend, no input devices required and the pixman software renderer:
    // nothing needs a GPU or real hardware.
    env.insert("WLR_BACKENDS", "headless");
    env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    env.insert("WLR_RENDERER", "pixman");
    compositor_ = std::make_unique<QProcess>();
    compositor_->setProcessEnvironment(env);
    compositor_->setProcessChannelMode(QProcess::MergedChannels);
    const std::optional<uid_t> user = runAs_;
    // setsid makes the compositor leader of a new session and process group before it becomes the
    // user, so its pid serves as the group id for Stop.
    compositor_->setChildProcessModifier([user] {
        ::setsid();
        if (user)
            BecomeUser(*user);
    });
    compositor_->start("sway", {"-c", config});
    if (!compositor_->waitForStarted(5000))
        return Fail("sway did not start: " + compositor_->errorString());
    group_ = static_cast<pid_t>(compositor_->processId());

    // The compositor's socket and its IPC socket appear in the runtime folder.
    WaitFor(
        [&] {
            const QDir dir(runtime);
            const QStringList displays =
                dir.entryList({"wayland-*"}, QDir::System).filter(QRegularExpression("^wayland-\\d+$"));
            const QStringList ipc = dir.entryList({"sway-ipc.*.sock"}, QDir::System);
            display_ = displays.value(0);
            ipcSocket_ = ipc.isEmpty() ? QString() : runtime + "/" + ipc.first();
            // The wait also ends early when sway has exited, and its merged output then becomes
            // the reason.
            return (!display_.isEmpty() && !ipcSocket_.isEmpty()) ||
                   compositor_->state() == QProcess::NotRunning;
        },
        10000);
    if (display_.isEmpty() || ipcSocket_.isEmpty())
        return Fail("sway made no sockets: " + compositor_->readAll());

    // A keyboard stays on the seat, as one is plugged in on a desktop: a
    // key pressed on a keyboard that only comes with the press reaches no
    // window, which learns of the keyboard too late.
    keyboard_ = std::make_unique<QProcess>();
    QProcessEnvironment clientEnv = QProcessEnvironment::systemEnvironment();
    AddClientEnvironment(clientEnv);
    keyboard_->setProcessEnvironment(clientEnv);
    keyboard_->setProcessChannelMode(QProcess::MergedChannels);
    if (user)
        keyboard_->setChildProcessModifier([user] { BecomeUser(*user); });
    keyboard_->start("wtype", {"-s", "2000000"}); // it waits half an hour
    // The seat is asked until it lists a keyboard, proving the held wtype registered one.
    if (!WaitFor([&] { return Run("swaymsg", {"-r", "-t", "get_inputs"}).contains("\"keyboard\""); }, 10000))
        return Fail("no keyboard on the seat: " + keyboard_->readAll());

    // The program asks at start whether a tray host is there; the bar is
    // started by the compositor and registers as one a moment later.
    if (!WaitFor(
            [&] {
                // gdbus prints the property's variant, which contains true once a host registered.
                return Call("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                            "org.freedesktop.DBus.Properties.Get",
                            {"org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered"})
                    .contains("true");
            },
            15000))
        return Fail("swaybar hosts no tray: " + compositor_->readAll());
    return true;
}

void WaylandDesktop::AddClientEnvironment(QProcessEnvironment& env) const
{
    for (const char* name : {"DISPLAY", "XAUTHORITY"})
        env.remove(name);
    // Before Start, display_, ipcSocket_ and the bus address are empty, so clients get empty
    // values.
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("XDG_RUNTIME_DIR", RuntimeFolder());
    env.insert("WAYLAND_DISPLAY", display_);
    env.insert("SWAYSOCK", ipcSocket_);
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus_ ? bus_->Address() : QString());
}

QString WaylandDesktop::Run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    AddClientEnvironment(env);
    process.setProcessEnvironment(env);
    if (runAs_) {
        const uid_t user = *runAs_;
        process.setChildProcessModifier([user] { BecomeUser(user); });
    }
    process.start(program, arguments);
    // A client still running after the timeout is killed, and whatever it printed so far is
    // returned.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool WaylandDesktop::Command(const QString& command) const
{
    // swaymsg -r prints a JSON array with one result per command; output that is not such an
    // array, or is empty, counts as failure.
    const QJsonArray results = QJsonDocument::fromJson(Run("swaymsg", {"-r", command}).toUtf8()).array();
    if (results.isEmpty())
        return false;
    // One failed result fails the whole command string.
    for (const QJsonValue& result : results)
        if (!result.toObject()["success"].toBool())
            return false;
    return true;
}

void WaylandDesktop::PressKey(const QString& key, const QStringList& modifiers) const
{
    // Modifiers are pressed, the key is typed, then they are released in the same order:
    // PressKey("q", {"ctrl", "shift"}) runs wtype -M ctrl -M shift -k q -m ctrl -m shift.
    QStringList arguments;
    for (const QString& modifier : modifiers)
        arguments << "-M" << modifier;
    arguments << "-k" << key;
    for (const QString& modifier : modifiers)
        arguments << "-m" << modifier;
    Run("wtype", arguments);
}

QList<QJsonObject> WaylandDesktop::Windows() const
{
    QList<QJsonObject> windows;
    CollectWindows(QJsonDocument::fromJson(Run("swaymsg", {"-r", "-t", "get_tree"}).toUtf8()).object(),
                   windows);
    return windows;
}

QList<QJsonObject> WaylandDesktop::Windows(qint64 pid, const QString& titlePattern) const
{
    // The pattern is unanchored, so it matches anywhere in the window's title unless it carries
    // its own anchors.
    const QRegularExpression title(titlePattern);
    QList<QJsonObject> found;
    for (const QJsonObject& window : Windows())
        if (window["pid"].toInteger() == pid && title.match(window["name"].toString()).hasMatch())
            found << window;
    return found;
}

QStringList WaylandDesktop::TrayItems(qint64 pid) const
{
    const QString reply =
        Call("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
             {"org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems"});
    static const QRegularExpression quoted("'([^']*)'");
    static const QRegularExpression number("uint32 (\\d+)");
    QStringList items;
    // Each quoted entry of the watcher's list is an item; the bus name is what precedes its first
    // slash, or the whole entry when it has none.
    for (const QRegularExpressionMatch& m : quoted.globalMatch(reply)) {
        const QString owner =
            Call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.GetConnectionUnixProcessID", {m.captured(1).section('/', 0, 0)});
        // The owner's pid appears in gdbus's reply as uint32 followed by the number; an item is
        // kept only when that number equals pid.
        if (number.match(owner).captured(1) == QString::number(pid))
            items << m.captured(1);
    }
    return items;
}

QString WaylandDesktop::Call(const QString& service, const QString& path, const QString& method,
                             const QStringList& arguments) const
{
    return Run("gdbus", QStringList{"call", "--session", "--dest", service, "--object-path", path, "--method",
                                    method, "--"} +
                            arguments);
}

QImage WaylandDesktop::Screenshot(int x, int y, int width, int height) const
{
    // Written where the desktop's user may write.
    const QString file = RuntimeFolder() + "/screenshot.png";
    // Removing the old picture first makes a failed grim give a null image instead of a stale one.
    QFile::remove(file);
    // grim's geometry takes the form x,y widthxheight, for example 0,0 1280x1024 for the whole
    // output.
    Run("grim", {"-g", QStringLiteral("%1,%2 %3x%4").arg(x).arg(y).arg(width).arg(height), file}, 10000);
    return QImage(file);
}
