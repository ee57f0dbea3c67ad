#include "device/HPTimer.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <thread>

namespace {

// Takes a tick that may have come due just before the timer stopped.
void Drain(THPTimer& timer)
{
    timer.WaitTick(0);
}

TEST(HPTimer, WaitTickTimesOutWithoutATick)
{
    THPTimer timer(10);
    EXPECT_FALSE(timer.WaitTick(20));
}

TEST(HPTimer, RunningTimerTicksAndAStoppedOneDoesNot)
{
    THPTimer timer(10);
    ASSERT_TRUE(timer.Start());
    EXPECT_TRUE(timer.WaitTick(1000));
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    Drain(timer);
    EXPECT_FALSE(timer.WaitTick(50)) << "a stopped timer still ticks";
    timer.Stop(); // stopping a stopped timer does nothing
}

TEST(HPTimer, PeriodsThatPassUnwatchedFoldIntoOneTick)
{
    THPTimer timer(5);
    ASSERT_TRUE(timer.Start());
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    timer.Stop();
    EXPECT_TRUE(timer.WaitTick(0));
    EXPECT_FALSE(timer.WaitTick(0));
}

TEST(HPTimer, StartOnARunningTimerStartsItsScheduleOver)
{
    THPTimer timer(5);
    ASSERT_TRUE(timer.Start());
    ASSERT_TRUE(timer.Start());
    EXPECT_TRUE(timer.WaitTick(1000));
    timer.Stop();
    Drain(timer);
    EXPECT_FALSE(timer.WaitTick(50));
}

TEST(HPTimer, StopRequestWakesAWaiterThatWouldWaitForever)
{
    THPTimer timer(10); // never started: no tick will come
    std::stop_source stop;
    bool ticked = true;
    std::thread waiter([&] { ticked = timer.WaitTick(stop.get_token(), 1).has_value(); });
    stop.request_stop();
    waiter.join(); // a waiter the request does not wake hangs here and the test times out
    EXPECT_FALSE(ticked);
}

// A tick taken at a moment of virtual time, with the periods it counted.
std::pair<int64_t, int32_t> At(int64_t ms, int32_t periods)
{
    return {ms, periods};
}

// The timer on virtual time, as the scenarios take its ticks.
class RestingTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::SetCurrent(&clock);
        timer.Start();
    }
    void TearDown() override { Clock::SetCurrent(nullptr); }
    // Advances 1 ms at a time until a tick is taken; its time and periods.
    std::pair<int64_t, int32_t> NextTick(int32_t restPeriods)
    {
        for (;;) {
            clock.Advance(1);
            if (const THPTimer::Tick periods = timer.TakeDueTick(restPeriods))
                return {clock.NowMs(), *periods};
        }
    }

    VirtualClock clock;
    THPTimer timer{10};
};

TEST_F(RestingTimer, RestLastsUntilTheAskedPeriodAndCountsThePeriodsPassed)
{
    EXPECT_EQ(NextTick(50), At(10, 1)) << "no rest: every period";
    timer.GrantRest(nullptr);
    EXPECT_EQ(NextTick(50), At(510, 50));
    EXPECT_FALSE(timer.Resting()) << "a tick ends the rest";
    EXPECT_EQ(NextTick(50), At(520, 1));
}

TEST_F(RestingTimer, EndingARestTicksAtOnceAndThenOnTheSchedule)
{
    NextTick(1);
    timer.GrantRest(nullptr);
    clock.Advance(237);
    EXPECT_FALSE(timer.TakeDueTick(100).has_value());
    timer.EndRest();
    const THPTimer::Tick woken = timer.TakeDueTick(100);
    ASSERT_TRUE(woken.has_value()) << "new work does not wait for the next period";
    EXPECT_EQ(*woken, 23) << "the periods slept through count";
    EXPECT_EQ(NextTick(100), At(250, 1)) << "the schedule keeps its phase";
}

TEST(HPTimer, EndRestWakesAWaiterThatWouldRestForAnHour)
{
    THPTimer timer(10);
    timer.Start();
    std::stop_source stop;
    ASSERT_TRUE(timer.WaitTick(stop.get_token(), 1).has_value());
    timer.GrantRest(nullptr);
    THPTimer::Tick tick;
    std::thread waiter([&] { tick = timer.WaitTick(stop.get_token(), 360000); });
    std::this_thread::sleep_for(std::chrono::milliseconds(30)); // lets it fall asleep
    timer.EndRest();
    waiter.join(); // a waiter the end of the rest does not wake hangs here and the test times out
    EXPECT_TRUE(tick.has_value());
}

} // namespace
