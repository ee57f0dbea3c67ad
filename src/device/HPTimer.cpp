#include "device/HPTimer.h"

#include "platform/Clock.h"
#include "platform/WakeableWait.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace {
// How long one sleep lasts at most: the waiter looks again after it, which
// keeps the time arithmetic far from overflowing.
constexpr int64_t LongWaitMs = 3600 * 1000;
// Without a wakeable sleep the waiter looks this often.
constexpr int64_t FallbackLookMs = 2;
constexpr int64_t Never = std::numeric_limits<int64_t>::max();
} // namespace

THPTimer::THPTimer(uint32_t periodMs)
    : periodMs_(std::max<uint32_t>(periodMs, 1)), sleep_(WakeableWait::Create())
{
}

THPTimer::~THPTimer() = default;

int64_t THPTimer::Now() const
{
    return Clock::Current().NowMs();
}

bool THPTimer::Start()
{
    std::lock_guard lock(mutex_);
    const int64_t now = Now();
    kept_ = Due(now, 1);
    running_ = true;
    startMs_ = now;
    lastIndex_ = 0;
    if (asleep_ && sleep_)
        sleep_->Wake();
    return true;
}

void THPTimer::Stop()
{
    std::lock_guard lock(mutex_);
    kept_ = Due(Now(), 1);
    running_ = false;
    if (asleep_ && sleep_)
        sleep_->Wake();
}

bool THPTimer::Running() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

bool THPTimer::Resting() const
{
    std::lock_guard lock(mutex_);
    return resting_;
}

int64_t THPTimer::DueMs(int32_t restPeriods) const
{
    if (resting_ && restUntilEvent_ && events_ && !lineGone_)
        return Never;
    return GridMs(lastIndex_ + (resting_ ? std::max(restPeriods, 1) : 1));
}

bool THPTimer::Due(int64_t now, int32_t restPeriods) const
{
    return kept_ || (running_ && now >= DueMs(restPeriods));
}

int64_t THPTimer::LineWatchFromMs() const
{
    // After a tick the line woke, it may end the next rest only from the
    // period after: a line that stays readable with nothing to take then
    // costs no more than the tick every period.
    return lineWoke_ ? GridMs(lastIndex_ + 1) : startMs_;
}

int32_t THPTimer::Take(int64_t now, bool byLine)
{
    // A tick off the schedule (bytes that ended a rest) belongs to the period
    // it falls in, so the next one comes at that period's end.
    const int64_t index = running_ ? std::max(lastIndex_, (now - startMs_) / periodMs_) : lastIndex_;
    const int64_t periods = index - lastIndex_;
    lastIndex_ = index;
    kept_ = false;
    // Every tick ends the rest: the link grants the next one when it has
    // looked at what the tick brought.
    resting_ = false;
    restUntilEvent_ = false;
    line_ = nullptr;
    lineGone_ = false;
    lineWoke_ = byLine;
    return static_cast<int32_t>(std::min<int64_t>(periods, std::numeric_limits<int32_t>::max()));
}

bool THPTimer::WaitTick(uint32_t timeoutMs)
{
    return Wait(Now() + timeoutMs, {}, 1).has_value();
}

THPTimer::Tick THPTimer::WaitTick(std::stop_token stop, int32_t restPeriods)
{
    return Wait(std::nullopt, stop, restPeriods);
}

THPTimer::Tick THPTimer::Wait(std::optional<int64_t> deadlineMs, std::stop_token stop, int32_t restPeriods)
{
    std::stop_callback wakeOnStop(stop, [this] {
        if (sleep_)
            sleep_->Wake();
    });
    std::unique_lock lock(mutex_);
    for (;;) {
        const int64_t now = Now();
        if (Due(now, restPeriods))
            return Take(now);
        if (stop.stop_requested() || (deadlineMs && now >= *deadlineMs))
            return std::nullopt;

        int64_t until = deadlineMs.value_or(Never);
        SerialLine* watch = nullptr;
        DeviceEvents* events = nullptr;
        if (running_) {
            until = std::min(until, DueMs(restPeriods));
            if (resting_)
                events = events_;
            if (resting_ && line_ && !lineGone_) {
                const int64_t watchFrom = LineWatchFromMs();
                if (now >= watchFrom)
                    watch = line_;
                else
                    until = std::min(until, watchFrom);
            }
        }
        const int64_t timeout = until == Never ? -1 : std::clamp<int64_t>(until - now, 0, LongWaitMs);

        asleep_ = true;
        watchingLine_ = watch != nullptr;
        lock.unlock();
        WakeableWait::Outcome outcome = WakeableWait::Outcome::Woken;
        if (sleep_) {
            outcome = sleep_->Wait(static_cast<int32_t>(timeout), watch, events);
        } else {
            const int64_t look = timeout < 0 ? FallbackLookMs : std::min(timeout, FallbackLookMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(look));
        }
        lock.lock();
        asleep_ = false;
        if (watchingLine_) {
            watchingLine_ = false;
            lineReleased_.notify_all();
        }
        // The tick runs at once; the link takes the event in it.
        if (outcome == WakeableWait::Outcome::DeviceEvent && resting_)
            return Take(Now());
        if (watch && watch == line_) {
            if (outcome == WakeableWait::Outcome::Readable)
                return Take(Now(), true);
            if (outcome == WakeableWait::Outcome::LineGone)
                lineGone_ = true; // the state step notices; until then the rest runs to its end
        }
    }
}

THPTimer::Tick THPTimer::TakeDueTick(int32_t restPeriods)
{
    std::lock_guard lock(mutex_);
    const int64_t now = Now();
    if (Due(now, restPeriods))
        return Take(now);
    if (!running_ || !resting_ || !sleep_)
        return std::nullopt;
    SerialLine* const watch = line_ && !lineGone_ && now >= LineWatchFromMs() ? line_ : nullptr;
    if (!watch && !events_)
        return std::nullopt;
    switch (sleep_->Wait(0, watch, events_)) {
    case WakeableWait::Outcome::DeviceEvent:
        return Take(now);
    case WakeableWait::Outcome::Readable:
        return Take(now, true);
    case WakeableWait::Outcome::LineGone:
        lineGone_ = true;
        break;
    default:
        break;
    }
    return std::nullopt;
}

void THPTimer::GrantRest(SerialLine* line, bool untilEvent)
{
    std::unique_lock lock(mutex_);
    if (resting_ && line_ == line) {
        if (restUntilEvent_ != untilEvent) {
            restUntilEvent_ = untilEvent;
            // The sleeper reckons its end again.
            if (asleep_ && sleep_)
                sleep_->Wake();
        }
        return;
    }
    ReleaseLine(lock);
    resting_ = true;
    restUntilEvent_ = untilEvent;
    line_ = line;
    lineGone_ = false;
}

void THPTimer::EndRest()
{
    std::unique_lock lock(mutex_);
    if (!resting_)
        return;
    resting_ = false;
    restUntilEvent_ = false;
    ReleaseLine(lock);
    // The waiter wakes to take its tick at once.
    if (asleep_ && sleep_)
        sleep_->Wake();
}

void THPTimer::ReleaseLine(std::unique_lock<std::mutex>& lock)
{
    line_ = nullptr;
    if (!watchingLine_)
        return;
    if (sleep_)
        sleep_->Wake();
    lineReleased_.wait(lock, [this] { return !watchingLine_; });
}
