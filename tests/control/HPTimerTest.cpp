#include "device/HPTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
std::atomic<int> callbackCount{0};
void CountingCallback(uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t)
{
    ++callbackCount;
}
} // namespace

TEST(HPTimer, WaitTickTimesOutWithoutATickAndLeavesTheFlagClear)
{
    THPTimer timer("EVENT_HPTimer", 0, nullptr, 10, THPTimer::TimePeriodic);
    EXPECT_FALSE(timer.WaitTick(20));
    EXPECT_FALSE(THPTimer::TickPending());
}

TEST(HPTimer, RunningTimerSignalsAndWaitTickClearsTheFlag)
{
    THPTimer timer("EVENT_HPTimer", 0, nullptr, 10, THPTimer::TimePeriodic);
    ASSERT_TRUE(timer.Start());
    EXPECT_TRUE(timer.WaitTick(1000));
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    timer.WaitTick(0); // a tick may have come just before Stop
    EXPECT_FALSE(timer.WaitTick(50)) << "a stopped timer still ticks";
}

TEST(HPTimer, PeriodsThatPassUnwatchedFoldIntoOneTick)
{
    THPTimer timer("EVENT_HPTimer", 0, nullptr, 10, THPTimer::TimePeriodic);
    for (int i = 0; i < 3; ++i)
        THPTimer::SignalTick(0, 0, 0, 0, 0);
    EXPECT_TRUE(timer.WaitTick(0));
    EXPECT_FALSE(timer.WaitTick(0));
}

TEST(HPTimer, StartOnARunningTimerReplacesIt)
{
    callbackCount = 0;
    THPTimer timer("EVENT_HPTimer", 0, &CountingCallback, 5, THPTimer::TimePeriodic);
    ASSERT_TRUE(timer.Start());
    const uint32_t first = timer.TimerId();
    ASSERT_TRUE(timer.Start());
    EXPECT_NE(timer.TimerId(), first);
    timer.Stop();
    timer.Stop(); // stopping a stopped timer does nothing
    // Had the first timer thread survived, the count would keep growing.
    const int settled = callbackCount.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(callbackCount.load(), settled);
}

TEST(HPTimer, DestroyingTheTimerFreesTheEventAndANewTimerGetsAFreshOne)
{
    {
        THPTimer timer("EVENT_HPTimer", 0, nullptr, 10, THPTimer::TimePeriodic);
        THPTimer::SignalTick(0, 0, 0, 0, 0);
        EXPECT_TRUE(THPTimer::TickPending());
    }
    EXPECT_FALSE(THPTimer::TickPending());
    THPTimer again("EVENT_HPTimer", 0, nullptr, 10, THPTimer::TimePeriodic);
    EXPECT_FALSE(again.WaitTick(0));
}

TEST(HPTimer, OneShotTimerTicksOnce)
{
    callbackCount = 0;
    THPTimer timer("EVENT_HPTimer", 0, &CountingCallback, 5, THPTimer::TimeOneShot);
    ASSERT_TRUE(timer.Start());
    while (callbackCount.load() == 0)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(callbackCount.load(), 1);
}
