#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

class DeviceEvents;
class SerialLine;
class WakeableWait;

// The device control's heartbeat: a tick every period on an absolute
// schedule, which the polling thread waits for. A tick stays due until it is
// taken, so periods that pass while the waiter is busy fold into one tick;
// the tick tells how many periods passed, so that what counts periods (the
// once-a-second state step) keeps to the clock.
//
// While the link has nothing pending it grants the timer a rest: the waiter
// then sleeps through the periods until the one it was told to wake for, or
// until bytes can be read from the line, or until the rest is ended, and the
// tick that follows runs at once. A program at rest wakes about once a second,
// or not at all where the link rests until a device event: then the waiter
// sleeps until bytes, new work, a stop or the event.
//
// Time comes from the program's clock; a test on virtual time takes the same
// ticks through TakeDueTick instead of a waiting thread.
class THPTimer {
public:
    // A tick taken: the periods of the schedule since the tick before (0 when
    // a rest ended within the period of the tick before); empty when none was.
    using Tick = std::optional<int32_t>;

    explicit THPTimer(uint32_t periodMs);
    ~THPTimer();
    THPTimer(const THPTimer&) = delete;
    THPTimer& operator=(const THPTimer&) = delete;

    // Starts the schedule, the first tick one period from now; a running
    // timer starts over. A tick already due stays due.
    bool Start();
    // No further ticks; one already due may still be taken.
    void Stop();
    bool Running() const;

    // True, and the tick taken, when one is or becomes due within the time-out.
    bool WaitTick(uint32_t timeoutMs);
    // Waits for the next tick; during a rest, for `restPeriods` periods after
    // the tick before at most. Empty, at once, when a stop is requested.
    Tick WaitTick(std::stop_token stop, int32_t restPeriods);
    // The tick due now, if any, without waiting.
    Tick TakeDueTick(int32_t restPeriods);

    // The device events a rest also ends on (null: none); they must outlive
    // the timer. Set before the waiter starts.
    void WatchDeviceEvents(DeviceEvents* events) { events_ = events; }
    // Nothing is pending: the waiter may rest. Bytes to read on the line (null
    // for none) end the rest; the line must stay open until EndRest. A rest
    // untilEvent has no end of its own: only bytes, a device event, EndRest or
    // a stop end it (a line that hangs up meanwhile gives it back its end).
    void GrantRest(SerialLine* line, bool untilEvent = false);
    // Something is pending again: a resting waiter takes a tick at once. On
    // return the waiter no longer watches the line.
    void EndRest();
    bool Resting() const;

private:
    int64_t Now() const;
    int64_t GridMs(int64_t index) const { return startMs_ + index * periodMs_; }
    // The following hold the lock.
    int64_t DueMs(int32_t restPeriods) const;
    bool Due(int64_t now, int32_t restPeriods) const;
    int32_t Take(int64_t now, bool byLine = false);
    int64_t LineWatchFromMs() const;
    void ReleaseLine(std::unique_lock<std::mutex>& lock);
    Tick Wait(std::optional<int64_t> deadlineMs, std::stop_token stop, int32_t restPeriods);

    const int64_t periodMs_;
    const std::unique_ptr<WakeableWait> sleep_;
    mutable std::mutex mutex_;
    std::condition_variable lineReleased_;
    bool running_ = false;
    bool kept_ = false; // a tick came due before a Start or Stop and waits to be taken
    int64_t startMs_ = 0;
    int64_t lastIndex_ = 0; // the schedule's period of the last tick taken
    bool resting_ = false;
    bool restUntilEvent_ = false;
    DeviceEvents* events_ = nullptr;
    SerialLine* line_ = nullptr;
    bool lineGone_ = false; // the line hung up: it cannot end this rest
    bool lineWoke_ = false; // the last tick was taken for bytes on the line
    bool asleep_ = false;
    bool watchingLine_ = false;
};
