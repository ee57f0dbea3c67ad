#pragma once

#include <QProcess>
#include <QString>

#include <memory>
#include <optional>
#include <sys/types.h>

// A D-Bus session bus of one check's own, as a log-in session has: the
// program's tray icon, the tray host and the accessibility bus meet on it.
// It is dbus-run-session's bus, started by hand because the check needs its
// address for its own calls (gdbus, the accessibility walker) and must end
// it last, after everything that uses it: a StatusNotifier host left behind
// on a closed bus spins. The daemon listens on a socket in the given folder.
class SessionBus {
public:
    // runAs: the user whose session it is; none means this process's user.
    explicit SessionBus(const QString& folder, std::optional<uid_t> runAs = std::nullopt);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Starts the daemon; false with the reason in Error().
    bool Start();
    const QString& Error() const { return error_; }
    // What DBUS_SESSION_BUS_ADDRESS holds for a client of this bus.
    const QString& Address() const { return address_; }

private:
    QString folder_;
    std::optional<uid_t> runAs_;
    QString error_, address_;
    std::unique_ptr<QProcess> daemon_;
};
