/*
 * Starts a dbus-daemon on a socket in the folder, as runAs's user when one is given, and keeps its
 * address; the destructor ends the daemon. The address is the first line the daemon prints on its
 * standard output (--print-address=1); an empty line means none came, and the daemon's errors
 * become the reason.
 */
#include "SessionBus.h"

#include "ProgramRun.h"

SessionBus::SessionBus(const QString& folder, std::optional<uid_t> runAs) : folder_(folder), runAs_(runAs) {}

SessionBus::~SessionBus()
{
    EndProcess(daemon_.get());
}

bool SessionBus::Start()
{
    daemon_ = std::make_unique<QProcess>();
    if (runAs_) {
        const uid_t user = *runAs_;
        daemon_->setChildProcessModifier([user] { BecomeUser(user); });
    }
    // --print-address: the daemon writes the address once it accepts clients.
    daemon_->start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                   "--address=unix:path=" + folder_ + "/session-bus"});
    if (!daemon_->waitForStarted(5000)) {
        error_ = "dbus-daemon did not start: " + daemon_->errorString();
        return false;
    }
    address_ = QString::fromUtf8(FirstLineOf(*daemon_, 10000));
    if (address_.isEmpty()) {
        error_ = "dbus-daemon gave no address: " + daemon_->readAllStandardError();
        return false;
    }
    return true;
}
