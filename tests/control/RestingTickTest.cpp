// Between transfers the link has nothing to do: its tick rests between the
// once-a-second state steps, and wakes at once for bytes from the device or
// for new work. On virtual time, through the same schedule the polling thread
// keeps.
#include "LinkScenario.h"
#include "NamedRows.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unistd.h>

namespace {

// Counts the link's messages as they are handled; lets every one through.
class MessageCounter : public QObject {
public:
    explicit MessageCounter(QObject& link) : link_(link) { link_.installEventFilter(this); }
    ~MessageCounter() override { link_.removeEventFilter(this); }
    int operator[](LinkMessage message) const
    {
        const auto it = counts_.find(message);
        return it == counts_.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (IsLinkMessage(event->type()))
            ++counts_[static_cast<LinkMessage>(event->type())];
        return false;
    }

private:
    QObject& link_;
    std::map<LinkMessage, int> counts_;
};

bool PrintQuestionAnswered(const LinkScenario& s)
{
    return s.boxes.CountOf(QStringLiteral("Printing waveform?")) > 0 && !s.Fields().AutoReadStarted;
}

struct RestCase {
    std::string name;
    bool plugged;
    TQ5_ROW_PRINTS_ITS_NAME(RestCase)
};

class RestCadence : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestCadence, TickRestsBetweenStateStepsThatKeepTheirSecond)
{
    LinkScenario s({}, GetParam().plugged);
    if (GetParam().plugged) {
        ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAnswered(s); }));
    }
    ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));
    MessageCounter counter(s.Link());
    s.Run(10000);
    EXPECT_EQ(counter[LinkMessage::MsgStateStep], 10);
    EXPECT_EQ(counter[LinkMessage::MsgReceive], 10) << "a tick only for each state step";
    EXPECT_EQ(s.Link().PortOpen(), GetParam().plugged);
}

INSTANTIATE_TEST_SUITE_P(Idle, RestCadence,
                         ::testing::Values(RestCase{"NoDevice", false},
                                           RestCase{"ConnectedAfterATransfer", true}),
                         RowName());

TEST(RestingTick, BytesArrivingAtRestAreMovedByTheNextTick)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAnswered(s); }));
    ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));
    s.Run(330); // well away from a state step

    // Noise from a device that speaks first: nobody asked for it.
    const char noise[] = "xyz";
    ASSERT_EQ(::write(s.device->MasterFd(), noise, 3), 3);
    MessageCounter counter(s.Link());
    s.Run(VirtualClock::StepMs);
    EXPECT_EQ(counter[LinkMessage::MsgReceive], 1);
    EXPECT_EQ(s.Fields().RxIdleCountdown, LinkFields::QuietReceivePasses) << "the bytes were moved";

    // Dropped as before, then the link rests again.
    ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));
    EXPECT_TRUE(s.Fields().RxRing.Empty());
}

TEST(RestingTick, ReadPressedAtRestWritesTheVersionCommandWithoutWaitingForTheStateStep)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAnswered(s); }));
    ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));
    s.Run(330);
    const int versions = s.CountOf("V 0x80");
    s.main->ButtonReadClick();
    // The read restarts the link (a pause of 100 ms after the close); the
    // command goes out with the first tick after it.
    s.Run(2 * VirtualClock::StepMs);
    EXPECT_EQ(s.CountOf("V 0x80"), versions + 1);
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(QStringLiteral("Printing waveform?")) == 2; }));
}

} // namespace
