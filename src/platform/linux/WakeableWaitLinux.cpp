#include "platform/WakeableWait.h"

#include "platform/linux/DeviceEventsDescriptor.h"
#include "platform/linux/SerialLineDescriptor.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
// An eventfd carries the wakes: it stays readable from Wake until the waiter
// reads it, so a wake that comes before the wait is not lost.
class LinuxWakeableWait final : public WakeableWait {
public:
    explicit LinuxWakeableWait(int wakeFd) : wakeFd_(wakeFd) {}
    ~LinuxWakeableWait() override { ::close(wakeFd_); }

    Outcome Wait(int32_t timeoutMs, SerialLine* line, DeviceEvents* events) override
    {
        // A negative descriptor is left out by poll.
        const int lineFd = line ? SerialLineDescriptor(*line) : -1;
        const int eventsFd = events ? DeviceEventsDescriptor(*events) : -1;
        pollfd fds[3] = {{wakeFd_, POLLIN, 0}, {lineFd, POLLIN, 0}, {eventsFd, POLLIN, 0}};
        const int ready = ::poll(fds, 3, timeoutMs < 0 ? -1 : timeoutMs);
        if (ready < 0)
            return Outcome::Woken; // a signal: the caller looks again
        if (ready == 0)
            return Outcome::TimedOut;
        if (fds[0].revents & POLLIN) {
            uint64_t wakes = 0;
            [[maybe_unused]] const ssize_t r = ::read(wakeFd_, &wakes, sizeof wakes);
            return Outcome::Woken;
        }
        if (fds[2].revents & POLLIN)
            return Outcome::DeviceEvent;
        if (fds[1].revents & POLLIN)
            return Outcome::Readable;
        if (fds[1].revents)
            return Outcome::LineGone;
        return Outcome::Woken; // the events' descriptor failed: the caller looks again
    }

    void Wake() override
    {
        const uint64_t one = 1;
        // Fails only when the counter is full, and then a wake is pending anyway.
        [[maybe_unused]] const ssize_t w = ::write(wakeFd_, &one, sizeof one);
    }

private:
    const int wakeFd_;
};
} // namespace

std::unique_ptr<WakeableWait> WakeableWait::Create()
{
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::make_unique<LinuxWakeableWait>(fd);
}
