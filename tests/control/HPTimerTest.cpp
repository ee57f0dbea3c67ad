#include "device/HPTimer.h"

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
    std::thread waiter([&] { ticked = timer.WaitTick(stop.get_token()); });
    stop.request_stop();
    waiter.join(); // a waiter the request does not wake hangs here and the test times out
    EXPECT_FALSE(ticked);
}

} // namespace
