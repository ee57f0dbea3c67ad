#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The device control's heartbeat: a thread that wakes every period on an
// absolute schedule and sets a manual-reset flag, which the polling thread
// waits for with a short time-out. Because only WaitTick clears the flag,
// periods that pass while the waiter is busy fold into one tick.
class THPTimer {
public:
    // Called on the timer's own thread at every period: timer id, message,
    // user data and two reserved words, as the callers of such timers expect.
    using TimerCallback = void (*)(uint32_t timerId, uint32_t message, uintptr_t userData,
                                   uintptr_t reserved1, uintptr_t reserved2);
    static constexpr uint32_t TimeOneShot = 0;
    static constexpr uint32_t TimePeriodic = 1;

    // The event name ("EVENT_HPTimer") is taken for the callers' sake; the
    // flag is private to the process and needs no name.
    THPTimer(const std::string& eventName, uintptr_t userData, TimerCallback callback, uint32_t periodMs,
             uint32_t flags);
    ~THPTimer();
    THPTimer(const THPTimer&) = delete;
    THPTimer& operator=(const THPTimer&) = delete;

    // Starts the timer, replacing one that runs: only one timer thread ever
    // runs per object.
    bool Start();
    void Stop();
    // True, and the flag cleared, when a tick was signalled within the time-out.
    bool WaitTick(uint32_t timeoutMs);

    bool Running() const { return TimerId_ != 0; }
    uint32_t TimerId() const { return TimerId_; }

    // Sets the shared tick flag; the callback used when none is given.
    static void SignalTick(uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t);
    // Whether the shared flag is set now (for checks; does not clear it).
    static bool TickPending();

private:
    struct TickEvent {
        std::mutex mutex;
        std::condition_variable changed;
        bool signalled = false;
    };
    void Run(uint32_t id);

    static std::shared_ptr<TickEvent> SharedEvent_;
    static std::mutex SharedEventGuard_;

    uint32_t TimerId_ = 0;
    uint32_t Period_ = 10;
    TimerCallback Callback_ = nullptr;
    uintptr_t UserData_ = 0;
    uint32_t Flags_ = TimePeriodic;
    std::shared_ptr<TickEvent> Event_;

    std::thread Thread_;
    std::mutex StopMutex_;
    std::condition_variable StopRequested_;
    bool Stopping_ = false;
};
