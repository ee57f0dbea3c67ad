#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// The device control's heartbeat: a thread that wakes every period on an
// absolute schedule and sets a flag, which the polling thread waits for.
// Only WaitTick clears the flag, so periods that pass while the waiter is
// busy fold into one tick: ticks are a heartbeat, not a count of time.
class THPTimer {
public:
    explicit THPTimer(uint32_t periodMs);
    ~THPTimer();
    THPTimer(const THPTimer&) = delete;
    THPTimer& operator=(const THPTimer&) = delete;

    // Starts the timer, replacing one that runs: only one timer thread ever
    // runs per object. False when no thread could be made (then no ticks come).
    bool Start();
    void Stop();
    // True, and the flag cleared, when a tick was signalled within the time-out.
    bool WaitTick(uint32_t timeoutMs);

    bool Running() const { return thread_.joinable(); }

private:
    void Run();

    const uint32_t period_;

    std::mutex tickMutex_;
    std::condition_variable ticked_;
    bool signalled_ = false;

    std::thread thread_;
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
};
