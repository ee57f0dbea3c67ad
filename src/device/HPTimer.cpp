#include "device/HPTimer.h"

#include <algorithm>

namespace {
// How long one wait lasts at most when there is no time-out: the waiter looks
// again after it, which keeps the time arithmetic far from overflowing.
constexpr std::chrono::hours LongWait{1};
} // namespace

THPTimer::THPTimer(uint32_t periodMs) : period_(std::chrono::milliseconds(std::max<uint32_t>(periodMs, 1))) {}

bool THPTimer::Start()
{
    {
        std::lock_guard lock(mutex_);
        Update(Clock::now());
        running_ = true;
        next_ = Clock::now() + period_;
        ++generation_;
    }
    changed_.notify_all();
    return true;
}

void THPTimer::Stop()
{
    {
        std::lock_guard lock(mutex_);
        Update(Clock::now());
        running_ = false;
        ++generation_;
    }
    changed_.notify_all();
}

bool THPTimer::Running() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

void THPTimer::Update(Clock::time_point now)
{
    if (!running_ || now < next_)
        return;
    pending_ = true;
    next_ += period_ * (1 + (now - next_) / period_);
}

bool THPTimer::WaitTick(uint32_t timeoutMs)
{
    return Wait(Clock::now() + std::chrono::milliseconds(timeoutMs), {});
}

bool THPTimer::WaitTick(std::stop_token stop)
{
    for (;;) {
        if (Wait(Clock::now() + LongWait, stop))
            return true;
        if (stop.stop_requested())
            return false;
    }
}

bool THPTimer::Wait(Clock::time_point deadline, std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        const Clock::time_point now = Clock::now();
        Update(now);
        if (pending_) {
            pending_ = false;
            return true;
        }
        if (now >= deadline || stop.stop_requested())
            return false;
        const Clock::time_point until = running_ ? std::min(next_, deadline) : deadline;
        const uint64_t generation = generation_;
        changed_.wait_until(lock, stop, until, [&] { return generation_ != generation; });
    }
}
