#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::~PseudoTerminal()
{
    Close();
}

bool PseudoTerminal::Open(std::string& error)
{
    Close();
    const auto fail = [&](const char* step) {
        error = std::string(step) + ": " + std::strerror(errno);
        Close();
        return false;
    };
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0)
        return fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return fail("unlockpt");
    char name[128] = {};
    if (::ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname");
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0)
        return fail("open slave");
    // A fresh slave echoes and edits lines; the device's bytes must arrive
    // untouched even before the program has set the port up.
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    if (::tcsetattr(slave_, TCSANOW, &settings) != 0)
        return fail("tcsetattr");
    // Watched from now on: the own slave's open above is no program's.
    closeWatch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (closeWatch_ < 0 || ::inotify_add_watch(closeWatch_, name, IN_CLOSE) < 0)
        return fail("inotify");
    return true;
}

void PseudoTerminal::ReleaseAfterClose()
{
    if (closeWatch_ < 0)
        return;
    alignas(inotify_event) char events[4096];
    bool closed = false;
    while (::read(closeWatch_, events, sizeof events) > 0)
        closed = true;
    if (!closed)
        return;
    // The program locks the line for as long as it has it open, and the
    // kernel drops that lock with the program. A lock this end gets means
    // nobody holds the line; one held by a program keeps its mark in place,
    // whoever else opened and closed the slave meanwhile.
    if (::flock(slave_, LOCK_EX | LOCK_NB) != 0)
        return;
    ::ioctl(slave_, TIOCNXCL);
    ::flock(slave_, LOCK_UN);
}

void PseudoTerminal::Close()
{
    if (closeWatch_ >= 0)
        ::close(closeWatch_);
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = closeWatch_ = -1;
    slavePath_.clear();
}

int PseudoTerminal::SlaveBytesWaiting() const
{
    if (slave_ < 0)
        return -1;
    // The poll hands the kernel's pending input over to the line before FIONREAD counts it.
    pollfd p{slave_, POLLIN, 0};
    ::poll(&p, 1, 0);
    int waiting = 0;
    return ::ioctl(slave_, FIONREAD, &waiting) == 0 ? waiting : -1;
}
