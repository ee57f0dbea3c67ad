#pragma once

#include "SessionBus.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <sys/types.h>

// A user's Wayland desktop for one check: the sway compositor on a headless
// output of 1280x1024, with swaybar as the StatusNotifier tray host, on a
// session bus of its own. Everything lives in the given folder: the runtime
// folder (the compositor's socket, its IPC socket, the bus), so checks
// running side by side never meet.
//
// The compositor refuses to run as root: when the checks run as root, the
// desktop is the session of another user (runAs), and the calls that drive
// it run as that user too.
class WaylandDesktop {
public:
    WaylandDesktop(const QString& folder, std::optional<uid_t> runAs = std::nullopt);
    // Ends the compositor and its bar before the bus: a tray host left on a
    // closed bus spins.
    ~WaylandDesktop();
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    // Starts the bus, the compositor and its bar, and waits until the bar
    // hosts the tray; false with the reason in Error().
    bool Start();
    const QString& Error() const { return error_; }

    // What a client of this desktop finds in its environment: the runtime
    // folder, the compositor, the session bus.
    void AddClientEnvironment(QProcessEnvironment& env) const;

    // Runs a tool as the desktop's user, in a client's environment, to the
    // end; gives its standard output.
    QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 5000) const;
    // Sends the compositor a command (swaymsg); true when it was carried out.
    bool Command(const QString& command) const;
    // Presses a key on a keyboard of the desktop's seat, named as xkb names
    // it ("Escape", "Return"), with modifiers ("ctrl").
    void PressKey(const QString& key, const QStringList& modifiers = {}) const;

    // The windows the compositor shows or keeps in its tree, each as the
    // compositor describes it (name, app_id, pid, focused, visible, rect,
    // window_rect).
    QList<QJsonObject> Windows() const;
    // The windows of a process whose title matches the pattern.
    QList<QJsonObject> Windows(qint64 pid, const QString& titlePattern) const;

    // The StatusNotifier items of a process that the tray host has
    // registered, as "service/path" or "service" alone.
    QStringList TrayItems(qint64 pid) const;
    // Calls a method on the session bus; gives gdbus's printout of the reply,
    // empty when the call failed.
    QString Call(const QString& service, const QString& path, const QString& method,
                 const QStringList& arguments = {}) const;

    // Takes a picture of a part of the screen; null when it could not.
    QImage Screenshot(int x, int y, int width, int height) const;

private:
    bool Fail(const QString& reason);
    void Stop();
    QString RuntimeFolder() const { return folder_ + "/runtime"; }

    QString folder_;
    std::optional<uid_t> runAs_;
    QString error_, display_, ipcSocket_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<QProcess> compositor_, keyboard_;
    pid_t group_ = 0;
};
