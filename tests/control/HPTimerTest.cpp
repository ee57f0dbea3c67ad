#include "device/HPTimer.h"
#include "TestEnvironment.h"
#include "VirtualClock.h"
#include "platform/DeviceEvents.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>

#include <atomic>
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

// Device events on a tree of files of the test's own, as the simulator makes.
class TreeEvents {
public:
    TreeEvents()
    {
        root_ = TestEnvironment::NewFolder("events");
        QDir(root_).mkpath("sys/class/tty");
        QDir(root_).mkpath("dev");
        setenv("TQ5_SYSFS_ROOT", (root_ + "/sys").toLocal8Bit().constData(), 1);
        setenv("TQ5_DEV_ROOT", (root_ + "/dev").toLocal8Bit().constData(), 1);
        events = DeviceEvents::Create();
    }
    ~TreeEvents()
    {
        unsetenv("TQ5_SYSFS_ROOT");
        unsetenv("TQ5_DEV_ROOT");
    }
    // A device node appears, as when the device is plugged in.
    void Plug()
    {
        QFile node(root_ + "/dev/ttyUSB0");
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }

    std::unique_ptr<DeviceEvents> events;

private:
    QString root_;
};

TEST_F(RestingTimer, RestUntilADeviceEventHasNoEndOfItsOwnAndTheEventEndsIt)
{
    TreeEvents tree;
    ASSERT_NE(tree.events, nullptr);
    timer.WatchDeviceEvents(tree.events.get());
    NextTick(1);
    timer.GrantRest(nullptr, true);
    clock.Advance(3600 * 1000);
    EXPECT_FALSE(timer.TakeDueTick(100).has_value()) << "an hour at rest, and no tick";
    tree.Plug();
    const THPTimer::Tick woken = timer.TakeDueTick(100);
    ASSERT_TRUE(woken.has_value()) << "the event ends the rest";
    EXPECT_EQ(*woken, 360000) << "the periods slept through count";
    EXPECT_TRUE(tree.events->TakeChanges()) << "the event is left for the link to take";

    // A rest with an end of its own still ends there.
    timer.GrantRest(nullptr, false);
    EXPECT_EQ(NextTick(50), At(3600 * 1000 + 510, 50));
}

TEST(HPTimer, DeviceEventWakesAWaiterRestingUntilAnEvent)
{
    TreeEvents tree;
    ASSERT_NE(tree.events, nullptr);
    THPTimer timer(10);
    timer.WatchDeviceEvents(tree.events.get());
    timer.Start();
    std::stop_source stop;
    ASSERT_TRUE(timer.WaitTick(stop.get_token(), 1).has_value());
    timer.GrantRest(nullptr, true);
    std::atomic<bool> ticked = false;
    std::thread waiter([&] { ticked = timer.WaitTick(stop.get_token(), 1).has_value(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // lets it fall asleep
    EXPECT_FALSE(ticked) << "a rest until an event ended by itself";
    tree.Plug();
    waiter.join(); // a waiter the event does not wake hangs here and the test times out
    EXPECT_TRUE(ticked);
}

} // namespace
