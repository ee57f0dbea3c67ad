// Between transfers the link has nothing to do: its tick rests between the
// once-a-second state steps, and wakes at once for bytes from the device or
// for new work. It rests as well while a box or dialog that a link handler
// opened waits for the user: the handler cannot go on before the answer. On
// virtual time, through the same schedule the polling thread keeps; the boxes
// and dialogs are the real ones, each with its own event loop.
#include "LinkScenario.h"
#include "NamedRows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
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

// What waits for the user while the link rests after a transfer.
enum class Waiting {
    Nothing,       // the print question was answered No
    PrintQuestion, // "Printing waveform?", unanswered
    PrinterDialog, // the printer dialog its Yes opened
    Notice,        // "This Doppler not supported.", not yet confirmed
};

bool IsOpen(Waiting waiting, QWidget* modal)
{
    if (waiting == Waiting::PrinterDialog)
        return qobject_cast<QPrintDialog*>(modal) != nullptr;
    return qobject_cast<QMessageBox*>(modal) != nullptr;
}

// The user's No, Cancel or OK.
void Dismiss(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->button(QMessageBox::Ok))->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}

// Brings the link to rest with `waiting` open, runs `atRest` there (inside
// the box's or dialog's own event loop, as whatever happens before the user
// answers), then answers as the user does. False when the link never rested
// with it open.
bool RestWith(LinkScenario& s, Waiting waiting, const std::function<void()>& atRest)
{
    bool rested = false;
    const auto run = [&] {
        rested = s.RunUntil([&] { return s.Link().Resting(); }, 2000);
        if (rested)
            atRest();
    };
    if (waiting == Waiting::Nothing) {
        if (s.RunUntil([&] { return PrintQuestionAnswered(s); }))
            run();
        return rested;
    }
    if (waiting == Waiting::PrinterDialog)
        s.boxes.AnswerNext(true);
    else
        MessageBoxes::SetResponder(nullptr);
    bool answered = false;
    QTimer look;
    look.callOnTimeout([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!IsOpen(waiting, modal))
            return;
        look.stop();
        run();
        if (QApplication::activeModalWidget() == modal)
            Dismiss(modal);
        answered = true;
    });
    look.start(1);
    // The answer ends the handler that waited for it.
    const bool ended = s.RunUntil([&] { return answered && !s.Fields().WaitingForHandler; });
    s.boxes.Install();
    return rested && ended;
}

SimulatedDeviceOptions DeviceFor(Waiting waiting)
{
    SimulatedDeviceOptions options;
    options.InfoMissing = waiting == Waiting::Notice;
    return options;
}

// Without the system's word of devices coming and going, the link looks
// every second; with it, not at all while nothing happens.
class DeviceEventsSwitch {
public:
    explicit DeviceEventsSwitch(bool on)
    {
        if (!on)
            setenv("TQ5_DEVICE_EVENTS", "off", 1);
    }
    ~DeviceEventsSwitch() { unsetenv("TQ5_DEVICE_EVENTS"); }
};

struct RestCase {
    std::string name;
    bool plugged;
    Waiting waiting;
    bool events = true;
    TQ5_ROW_PRINTS_ITS_NAME(RestCase)
};

class RestCadence : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestCadence, TickRestsUntilAnEventOrBetweenStateStepsThatKeepTheirSecond)
{
    const RestCase& row = GetParam();
    const DeviceEventsSwitch events(row.events);
    LinkScenario s(DeviceFor(row.waiting), row.plugged);
    const auto cadence = [&] {
        MessageCounter counter(s.Link());
        s.Run(10000);
        const int steps = row.events ? 0 : 10;
        EXPECT_EQ(counter[LinkMessage::MsgStateStep], steps);
        EXPECT_EQ(counter[LinkMessage::MsgReceive], steps) << "a tick only for each state step";
        EXPECT_EQ(s.Link().PortOpen(), row.plugged);
        EXPECT_EQ(QApplication::activeModalWidget() != nullptr, row.waiting != Waiting::Nothing)
            << "still waiting for the user";
    };
    if (row.plugged) {
        ASSERT_TRUE(RestWith(s, row.waiting, cadence));
    } else {
        ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));
        cadence();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Idle, RestCadence,
    ::testing::Values(RestCase{"NoDevice", false, Waiting::Nothing},
                      RestCase{"ConnectedAfterATransfer", true, Waiting::Nothing},
                      RestCase{"PrintQuestionOpen", true, Waiting::PrintQuestion},
                      RestCase{"PrinterDialogOpen", true, Waiting::PrinterDialog},
                      RestCase{"NotSupportedNoticeOpen", true, Waiting::Notice},
                      RestCase{"NoDeviceWithoutEvents", false, Waiting::Nothing, false},
                      RestCase{"ConnectedAfterATransferWithoutEvents", true, Waiting::Nothing, false},
                      RestCase{"PrintQuestionOpenWithoutEvents", true, Waiting::PrintQuestion, false}),
    RowName());

struct NoticeRow {
    std::string name;
    bool events;
    int64_t withinMs; // how soon a plug pulled at rest closes the port
    TQ5_ROW_PRINTS_ITS_NAME(NoticeRow)
};

class PlugNoticed : public ::testing::TestWithParam<NoticeRow> {};

// From the device event at once, or by the once-a-second look; the device
// plugged in again is found and its handshake runs within a second more.
TEST_P(PlugNoticed, UnplugAndReplugAtRest)
{
    const DeviceEventsSwitch events(GetParam().events);
    LinkScenario s;
    ASSERT_TRUE(RestWith(s, Waiting::Nothing, [&] {
        s.Run(330);
        s.Unplug();
        ASSERT_TRUE(s.RunUntil([&] { return !s.Link().PortOpen(); }, GetParam().withinMs));
        ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 3000));
        s.Run(5000);

        MessageCounter counter(s.Link());
        s.Replug();
        ASSERT_TRUE(s.RunUntil([&] { return s.Link().PortOpen(); }, GetParam().withinMs + 1000));
        ASSERT_TRUE(s.RunUntil([&] { return s.Fields().LinkState == Ready; }, 3000));
        EXPECT_LE(counter[LinkMessage::MsgStateStep], 5);
    }));
}

INSTANTIATE_TEST_SUITE_P(Rest, PlugNoticed,
                         ::testing::Values(NoticeRow{"FromTheDeviceEvents", true, 2 * VirtualClock::StepMs},
                                           NoticeRow{"ByTheLookEverySecond", false, 1000}),
                         RowName());

struct WaitRow {
    std::string name;
    Waiting waiting;
    TQ5_ROW_PRINTS_ITS_NAME(WaitRow)
};

// What wakes the resting tick works alike whether or not a question waits.
class RestingTick : public ::testing::TestWithParam<WaitRow> {};

TEST_P(RestingTick, BytesArrivingAtRestAreMovedByTheNextTick)
{
    LinkScenario s;
    ASSERT_TRUE(RestWith(s, GetParam().waiting, [&] {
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
    }));
}

TEST_P(RestingTick, UnplugAtRestClosesThePortAndReplugRunsTheHandshake)
{
    LinkScenario s;
    ASSERT_TRUE(RestWith(s, GetParam().waiting, [&] {
        s.Run(330);
        s.Unplug();
        ASSERT_TRUE(s.RunUntil([&] { return !s.Link().PortOpen(); }, 1000))
            << "closed by the next state step";
        EXPECT_EQ(s.Fields().LinkState, Disconnected);
        ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));

        const int versions = s.CountOf("V 0x80");
        s.Replug();
        ASSERT_TRUE(s.RunUntil([&] { return s.Fields().LinkState == Ready; }, 6000));
        EXPECT_EQ(s.CountOf("V 0x80"), versions + 1);
        EXPECT_EQ(s.CountOf("IR"), 2);
    }));
}

TEST_P(RestingTick, ReadPressedAtRestAfterTheAnswerWritesTheVersionCommandWithoutWaitingForTheStateStep)
{
    LinkScenario s;
    ASSERT_TRUE(RestWith(s, GetParam().waiting, [] {}));
    EXPECT_FALSE(s.Fields().AutoReadStarted) << "the answer allows the next read";
    ASSERT_TRUE(s.RunUntil([&] { return s.Link().Resting(); }, 2000));
    s.Run(330);
    const int versions = s.CountOf("V 0x80");
    s.main->ButtonReadClick();
    // The read restarts the link (a pause of 100 ms after the close); the
    // command goes out with the first tick after it.
    s.Run(2 * VirtualClock::StepMs);
    EXPECT_EQ(s.CountOf("V 0x80"), versions + 1);
    ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("LR") == 2 && PrintQuestionAnswered(s); }));
}

INSTANTIATE_TEST_SUITE_P(Waits, RestingTick,
                         ::testing::Values(WaitRow{"AfterTheAnswer", Waiting::Nothing},
                                           WaitRow{"PrintQuestionOpen", Waiting::PrintQuestion},
                                           WaitRow{"PrinterDialogOpen", Waiting::PrinterDialog}),
                         RowName());

} // namespace
