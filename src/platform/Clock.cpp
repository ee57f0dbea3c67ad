/*
 * Keeps one process-wide clock pointer, starting at a static real clock. SetCurrent swaps it, and
 * null restores the real one.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace {
SystemClock systemClock;
Clock* currentClock = &systemClock;
} // namespace

Clock& Clock::Current()
{
    return *currentClock;
}

void Clock::SetCurrent(Clock* clock)
{
    currentClock = clock ? clock : &systemClock;
}

void SystemClock::Sleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int64_t SystemClock::NowMs()
{
    using namespace std::chrono;
    // Steady time, so changes to the wall clock never move it.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
