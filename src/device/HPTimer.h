#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>

// The device control's heartbeat: a tick every period on an absolute
// schedule, which the polling thread waits for. A tick stays pending until
// WaitTick takes it, so periods that pass while the waiter is busy fold into
// one tick: ticks are a heartbeat, not a count of time.
//
// The schedule needs no thread of its own: the waiter sleeps until the next
// period is due, so an idle program wakes once a period and no more.
class THPTimer {
public:
    explicit THPTimer(uint32_t periodMs);
    THPTimer(const THPTimer&) = delete;
    THPTimer& operator=(const THPTimer&) = delete;

    // Starts the schedule, the first tick one period from now; a running
    // timer starts over. A tick already pending stays pending.
    bool Start();
    // No further ticks; one already pending may still be taken.
    void Stop();
    // True, and the tick taken, when one is or becomes pending within the time-out.
    bool WaitTick(uint32_t timeoutMs);
    // Waits until a tick is pending (true, and it is taken) or until a stop
    // is requested (false, at once).
    bool WaitTick(std::stop_token stop);

    bool Running() const;

private:
    using Clock = std::chrono::steady_clock;

    // Marks a tick pending when a period has come due and moves the schedule
    // past now; periods missed meanwhile are skipped, not caught up in a burst.
    void Update(Clock::time_point now);
    bool Wait(Clock::time_point deadline, std::stop_token stop);

    const Clock::duration period_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    bool running_ = false;
    bool pending_ = false;
    Clock::time_point next_;
    uint64_t generation_ = 0; // counts Start and Stop, so that a waiter sees them
};
