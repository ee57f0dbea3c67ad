#include "device/HPTimer.h"

#include <chrono>
#include <system_error>

THPTimer::THPTimer(uint32_t periodMs) : period_(periodMs == 0 ? 1 : periodMs) {}

THPTimer::~THPTimer()
{
    Stop();
}

bool THPTimer::Start()
{
    Stop();
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = false;
    }
    try {
        thread_ = std::thread(&THPTimer::Run, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void THPTimer::Stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    thread_.join();
}

void THPTimer::Run()
{
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(period_);
    auto next = clock::now() + period;
    std::unique_lock lock(stopMutex_);
    for (;;) {
        if (stopRequested_.wait_until(lock, next, [this] { return stopping_; }))
            return;
        {
            std::lock_guard tick(tickMutex_);
            signalled_ = true;
        }
        ticked_.notify_all();
        // An absolute schedule keeps the period from drifting; periods missed
        // while the machine was busy are skipped, not caught up in a burst.
        const auto now = clock::now();
        next += period;
        if (next <= now)
            next = now + period - (now - next) % period;
    }
}

bool THPTimer::WaitTick(uint32_t timeoutMs)
{
    std::unique_lock lock(tickMutex_);
    if (!ticked_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signalled_; }))
        return false;
    signalled_ = false;
    return true;
}
