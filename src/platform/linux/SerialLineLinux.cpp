#include "platform/SerialDevices.h"
#include "platform/SerialLine.h"
#include "platform/linux/SerialLineDescriptor.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
struct BaudSpeed {
    uint32_t baud;
    speed_t speed;
};

constexpr BaudSpeed BaudSpeeds[] = {
    {50, B50},         {75, B75},         {110, B110},        {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},        {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},      {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400},  {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}};

bool SpeedOf(uint32_t baud, speed_t& speed)
{
    for (const BaudSpeed& entry : BaudSpeeds)
        if (entry.baud == baud) {
            speed = entry.speed;
            return true;
        }
    return false;
}

SerialOpenError ErrorOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return {SerialOpenFailure::Absent, std::strerror(error)};
    case EBUSY:
    case EWOULDBLOCK:
        return {SerialOpenFailure::Busy, std::strerror(EBUSY)};
    case EACCES:
    case EPERM:
        return {SerialOpenFailure::PermissionDenied, std::strerror(error)};
    default:
        return {SerialOpenFailure::Other, std::strerror(error)};
    }
}

// Modem-line calls on a line that has no modem lines (a pseudo-terminal)
// answer ENOTTY or EINVAL; there is nothing to raise and nothing wrong.
bool SetModemLines(int fd, int bits)
{
    return ::ioctl(fd, TIOCMBIS, &bits) == 0 || errno == ENOTTY || errno == EINVAL;
}

class LinuxSerialLine final : public SerialLine {
public:
    explicit LinuxSerialLine(int fd) : fd_(fd) {}
    ~LinuxSerialLine() override { Close(); }

    bool SetQueueSizes(int32_t inputBytes, int32_t outputBytes) override
    {
        // The kernel's tty queues have a fixed size; there is nothing to set,
        // only sizes that make no sense to refuse.
        return fd_ >= 0 && inputBytes >= 0 && outputBytes >= 0;
    }

    bool SetLineSettings(uint32_t baudRate) override
    {
        termios settings{};
        speed_t speed = B0;
        if (fd_ < 0 || !SpeedOf(baudRate, speed) || ::tcgetattr(fd_, &settings) != 0)
            return false;
        ::cfmakeraw(&settings);
        // The device switches CTS flow off: output must never wait for CTS,
        // and XON/XOFF bytes are ordinary data in a picture.
        settings.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
        settings.c_cflag |= CS8 | CLOCAL | CREAD;
        settings.c_iflag &= ~(IXON | IXOFF | IXANY);
        settings.c_cc[VMIN] = 0;
        settings.c_cc[VTIME] = 0;
        if (::cfsetispeed(&settings, speed) != 0 || ::cfsetospeed(&settings, speed) != 0)
            return false;
        if (::tcsetattr(fd_, TCSANOW, &settings) != 0)
            return false;
        return SetModemLines(fd_, TIOCM_DTR | TIOCM_RTS);
    }

    bool RaiseDtr() override { return fd_ >= 0 && SetModemLines(fd_, TIOCM_DTR); }

    bool Purge() override { return fd_ >= 0 && ::tcflush(fd_, TCIOFLUSH) == 0; }

    bool SetTimeouts(const SerialTimeouts& timeouts) override
    {
        // The line stays non-blocking: reads take what is waiting, and writes
        // wait with poll for at most their time-out.
        const int flags = fd_ >= 0 ? ::fcntl(fd_, F_GETFL) : -1;
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
            return false;
        timeouts_ = timeouts;
        return true;
    }

    int32_t BytesWaiting() override
    {
        if (fd_ < 0)
            return -1;
        // A zero-time poll lets the kernel hand over bytes it has received but
        // not yet passed to the line's queue, so FIONREAD sees everything that
        // has arrived (on a pseudo-terminal it would otherwise miss the latest write).
        pollfd p{fd_, POLLIN, 0};
        ::poll(&p, 1, 0);
        int waiting = 0;
        if (::ioctl(fd_, FIONREAD, &waiting) != 0)
            return -1;
        return waiting;
    }

    int32_t Read(uint8_t* buffer, int32_t n) override
    {
        if (fd_ < 0)
            return -1;
        if (n <= 0)
            return 0;
        const ssize_t r = ::read(fd_, buffer, static_cast<size_t>(n));
        if (r < 0)
            return errno == EAGAIN || errno == EINTR ? 0 : -1;
        return static_cast<int32_t>(r);
    }

    bool Write(const uint8_t* bytes, int32_t n) override
    {
        if (fd_ < 0 || n < 0)
            return false;
        if (n == 0) {
            static const uint8_t none = 0;
            return ::write(fd_, &none, 0) == 0;
        }
        using namespace std::chrono;
        const int64_t limitMs = static_cast<int64_t>(timeouts_.WriteTotalMultiplier) * n +
                                static_cast<int64_t>(timeouts_.WriteTotalConstant);
        // Both write time-outs zero means no time-out at all.
        const bool bounded = limitMs > 0;
        const auto deadline = steady_clock::now() + milliseconds(limitMs);
        int32_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(fd_, bytes + done, static_cast<size_t>(n - done));
            if (w > 0) {
                done += static_cast<int32_t>(w);
                continue;
            }
            if (w < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            int waitMs = -1;
            if (bounded) {
                const int64_t left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
                if (left <= 0)
                    return false;
                waitMs = static_cast<int>(left);
            }
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, waitMs) < 0 && errno != EINTR)
                return false;
            if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
                return false;
        }
        return true;
    }

    bool Close() override
    {
        if (fd_ < 0)
            return false;
        // The exclusive mark belongs to the tty, not to this descriptor: left
        // set, it would refuse the next open whenever something else keeps the
        // tty alive (a simulator holding its pseudo-terminal, for one).
        ::ioctl(fd_, TIOCNXCL);
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
    SerialTimeouts timeouts_;
};
} // namespace

int SerialLineDescriptor(const SerialLine& line)
{
    const auto* own = dynamic_cast<const LinuxSerialLine*>(&line);
    return own ? own->Descriptor() : -1;
}

std::unique_ptr<SerialLine> SerialLine::Open(const std::string& deviceName, SerialOpenError& error)
{
    error = {};
    const std::string node = SerialDevices::NodeOfPortName(deviceName);
    if (node.empty()) {
        error = {SerialOpenFailure::Absent, std::strerror(ENOENT)};
        return nullptr;
    }
    const int fd = ::open(node.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = ErrorOf(errno);
        return nullptr;
    }
    if (!::isatty(fd)) {
        ::close(fd);
        error = {SerialOpenFailure::Other, std::strerror(ENOTTY)};
        return nullptr;
    }
    // Nobody else may talk to the device at the same time. TIOCEXCL keeps
    // other opens out, but not root's; the lock keeps out every program that
    // asks for it, root's included.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = ErrorOf(errno);
        ::close(fd);
        return nullptr;
    }
    ::ioctl(fd, TIOCEXCL);
    return std::make_unique<LinuxSerialLine>(fd);
}
