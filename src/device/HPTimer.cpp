#include "device/HPTimer.h"

#include <atomic>
#include <chrono>

std::shared_ptr<THPTimer::TickEvent> THPTimer::SharedEvent_;
std::mutex THPTimer::SharedEventGuard_;

namespace {
std::atomic<uint32_t> nextTimerId{1};
}

THPTimer::THPTimer(const std::string& /*eventName*/, uintptr_t userData, TimerCallback callback,
                   uint32_t periodMs, uint32_t flags)
    : Period_(periodMs == 0 ? 1 : periodMs), Callback_(callback ? callback : &THPTimer::SignalTick),
      UserData_(userData), Flags_(flags)
{
    // Every timer shares one event; an existing one stays in use.
    std::lock_guard guard(SharedEventGuard_);
    if (!SharedEvent_)
        SharedEvent_ = std::make_shared<TickEvent>();
    Event_ = SharedEvent_;
}

THPTimer::~THPTimer()
{
    Stop();
    std::lock_guard guard(SharedEventGuard_);
    if (SharedEvent_) {
        {
            std::lock_guard lock(SharedEvent_->mutex);
            SharedEvent_->signalled = false;
        }
        // The next timer made creates a new event; this object keeps its own
        // reference until it is gone, so a waiter never touches freed memory.
        SharedEvent_.reset();
    }
}

bool THPTimer::Start()
{
    Stop();
    {
        std::lock_guard lock(StopMutex_);
        Stopping_ = false;
    }
    const uint32_t id = nextTimerId.fetch_add(1);
    try {
        Thread_ = std::thread(&THPTimer::Run, this, id);
    } catch (const std::system_error&) {
        return false; // no thread: no ticks, as when the system gives no timer
    }
    TimerId_ = id;
    return true;
}

void THPTimer::Stop()
{
    if (TimerId_ == 0)
        return;
    {
        std::lock_guard lock(StopMutex_);
        Stopping_ = true;
    }
    StopRequested_.notify_all();
    if (Thread_.joinable())
        Thread_.join();
    TimerId_ = 0;
}

void THPTimer::Run(uint32_t id)
{
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(Period_);
    auto next = clock::now() + period;
    std::unique_lock lock(StopMutex_);
    for (;;) {
        if (StopRequested_.wait_until(lock, next, [this] { return Stopping_; }))
            return;
        lock.unlock();
        Callback_(id, 0, UserData_, 0, 0);
        lock.lock();
        if (Flags_ != TimePeriodic)
            return;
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
    TickEvent& event = *Event_;
    std::unique_lock lock(event.mutex);
    if (!event.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return event.signalled; }))
        return false;
    event.signalled = false;
    return true;
}

void THPTimer::SignalTick(uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t)
{
    std::shared_ptr<TickEvent> event;
    {
        std::lock_guard guard(SharedEventGuard_);
        event = SharedEvent_;
    }
    if (!event)
        return;
    {
        std::lock_guard lock(event->mutex);
        event->signalled = true;
    }
    event->changed.notify_all();
}

bool THPTimer::TickPending()
{
    std::lock_guard guard(SharedEventGuard_);
    if (!SharedEvent_)
        return false;
    std::lock_guard lock(SharedEvent_->mutex);
    return SharedEvent_->signalled;
}
