#pragma once

#include <cstdint>
#include <memory>

class DeviceEvents;
class SerialLine;

// One thread's sleep that another thread can cut short, and that also ends
// when bytes can be read from a serial line or a device event comes. The tick timer sleeps in it while
// the link has nothing to do, so that a quiet program costs nothing and bytes
// that arrive are still taken at once.
class WakeableWait {
public:
    enum class Outcome {
        TimedOut,
        Woken,       // Wake was called (before or during the wait), or a signal came
        Readable,    // the line has bytes waiting
        LineGone,    // the line hung up or failed: it wakes every wait at once from now on
        DeviceEvent, // a device event waits to be taken (DeviceEvents::TakeChanges)
    };

    // Null when the system could not give what the wait needs.
    static std::unique_ptr<WakeableWait> Create();

    virtual ~WakeableWait() = default;
    // Sleeps at most timeoutMs (negative: until woken). The line and the
    // events may be null; the line must stay open until the wait returns.
    virtual Outcome Wait(int32_t timeoutMs, SerialLine* line, DeviceEvents* events = nullptr) = 0;
    // Ends the wait under way, or the next one at once when none is. Any thread.
    virtual void Wake() = 0;
};
