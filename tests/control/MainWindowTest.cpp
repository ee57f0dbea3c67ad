/*
 * Tests the main window through its widgets, its device link's posted messages and its tray icon.
 * Each fixture test makes the tray's availability follow a field, starts the test environment,
 * builds a TFrmMain and drains the event queue so start-up work is done before the test body.
 * Event filters count posted link messages or show and hide events while the tests drive ticks,
 * clicks and tray activations, and each filter is removed before the object it watches goes. Row
 * tables cover closing with and without a tray, tray activation sequences and the first
 * command-line argument, each row reported under its name. Standalone tests check the tray
 * tooltip's lines, the message table and an exception escaping an event handler.
 */
#include "MessageBoxRecorder.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "device/LinkMessages.h"
#include "shell/AutostartEntry.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"
#include "shell/WindowFit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Counts the window's own messages as they are posted.
class PostedMessageCounter : public QObject {
public:
    // Link messages are recognised by IsLinkMessage and swallowed, so the window's handlers never
    // run for them and the counts show what was posted; every other event passes through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (IsLinkMessage(event->type())) {
            ++counts[static_cast<LinkMessage>(event->type())];
            return true; // counted, not handled
        }
        return false;
    }
    // operator[] inserts a zero for a message never seen, so a test can read any message's count
    // without checking first.
    std::map<LinkMessage, int> counts;
};

class MainWindowTest : public ::testing::Test {
protected:
    // The override reads trayAvailable through `this` on each call, so a test that changes the
    // field after SetUp, as ClosingTest does, changes what the tray reports. The window is built
    // with false as its second option; with true, as in the polling test, a polling thread runs.
    void SetUp() override
    {
        TrayIcon::SetAvailabilityOverride([this] { return trayAvailable; });
        TestEnvironment::StartIn();
        main = std::make_unique<TFrmMain>(TFrmMainOptions{{"tq5print"}, false});
        // Let the start-up requests (the port search) run before each test.
        QCoreApplication::processEvents();
    }
    // The window goes before the override is cleared, because the override's lambda captures this
    // fixture.
    void TearDown() override
    {
        main.reset();
        TrayIcon::SetAvailabilityOverride(nullptr);
    }
    // findChild searches all descendants by object name and yields null for a missing name or a
    // wrong type, so callers that dereference it crash instead of failing an assertion.
    template <typename T> T* Control(const char* name) { return main->findChild<T*>(name); }

    bool trayAvailable = true;
    MessageBoxRecorder boxes;
    TFrmResource resource;
    std::unique_ptr<TFrmMain> main;
};

TEST_F(MainWindowTest, SettingsButtonShowsAndHidesTheEightSettingsControls)
{
    const char* names[] = {"CheckBoxStartup", "LabelUSBPort",  "ButtonUSBSearch", "ButtonUSBSelect",
                           "ButtonUSBReset",  "ButtonArchive", "LabelLanguage",   "ComboBoxLanguage"};
    // isVisibleTo(main) judges visibility relative to the window, so the count works even though
    // this test never shows the window.
    auto visibleCount = [&] {
        int n = 0;
        for (const char* name : names)
            n += Control<QWidget>(name)->isVisibleTo(main.get()) ? 1 : 0;
        return n;
    };
    // A screen reader hears whether the settings are open.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Control<QWidget>("ButtonSetting"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->state().checkable);
    EXPECT_EQ(visibleCount(), 0);
    EXPECT_FALSE(button->state().checked);
    Control<QPushButton>("ButtonSetting")->click();
    EXPECT_EQ(visibleCount(), 8);
    EXPECT_TRUE(button->state().checked);
    Control<QPushButton>("ButtonSetting")->click();
    EXPECT_EQ(visibleCount(), 0);
    EXPECT_FALSE(button->state().checked);
}

// The filter swallows the posted messages, so only the counts change. Each of the 250 ticks posts
// one receive, one send and one parse; a state step comes at ticks 100 and 200 only, giving 2.
TEST_F(MainWindowTest, EveryHundredthTickPostsTheStateStep)
{
    PostedMessageCounter counter;
    main->Link().installEventFilter(&counter);
    for (int i = 0; i < 250; ++i)
        main->Link().Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.counts[LinkMessage::MsgReceive], 250);
    EXPECT_EQ(counter.counts[LinkMessage::MsgSend], 250);
    EXPECT_EQ(counter.counts[LinkMessage::MsgParse], 250);
    EXPECT_EQ(counter.counts[LinkMessage::MsgStateStep], 2);
    // 250 ticks less two full rounds of 100 leave the divider at 50.
    EXPECT_EQ(main->Link().Fields().TickDivider.load(), 50);
    EXPECT_TRUE(main->Link().Fields().TickGate.load());
    main->Link().removeEventFilter(&counter);
}

TEST_F(MainWindowTest, PollingThreadTicksAndIsJoinedAtShutdown)
{
    PostedMessageCounter counter;
    auto polled = std::make_unique<TFrmMain>(TFrmMainOptions{{"tq5print"}, true});
    polled->Link().installEventFilter(&counter);
    EXPECT_TRUE(polled->Link().PollingThreadRunning());
    // This loop has no time limit of its own; each pass waits at most 20 ms for events, until the
    // thread has produced three parse messages.
    while (counter.counts[LinkMessage::MsgParse] < 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    polled->Link().removeEventFilter(&counter);
    polled.reset(); // joins the thread before the timer goes; a hang here fails by time-out
}

// With a tray, closing hides the window. Without one it is minimised and stays shown.
struct CloseCase {
    const char* name;
    bool trayAvailable;
    bool expectHidden;
    bool expectMinimised;
};
// gtest prints a failing row with PrintTo, so the row appears under its name rather than as raw
// bytes.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClosingTest : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTest, ClosingHidesToTheTrayAfterClearingTheDisplay)
{
    const CloseCase& c = GetParam();
    trayAvailable = c.trayAvailable;
    main->show();
    // A loaded line and a red pixel give the close something to clear, so the clearing can be
    // seen.
    main->Link().LoadRecording({"ZE"});
    main->WaveformImage().setPixel(10, 10, qRgb(255, 0, 0));
    // close() returns false because the close is refused; the window stays alive.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(main->isHidden(), c.expectHidden);
    EXPECT_EQ(main->isMinimized(), c.expectMinimised);
    EXPECT_EQ(main->Tray()->isVisible(), c.trayAvailable);
    EXPECT_TRUE(main->Link().Lines().isEmpty());
    EXPECT_EQ(main->WaveformImage().pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_TRUE(main->Link().TimerRunning()) << "the program keeps listening";

    // Reopening from the tray shows the window and hides the tray icon again.
    main->TrayIconOpenClick();
    EXPECT_FALSE(main->isHidden());
    EXPECT_FALSE(main->Tray()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ClosingTest,
                         ::testing::Values(CloseCase{"WithATray", true, true, false},
                                           CloseCase{"WithoutATray", false, false, true}),
                         RowName());

struct ShowCounts {
    int shows = 0;
    int hides = 0;
};

// Counts the times a window is shown and hidden.
class ShowCounter : public QObject {
public:
    // Returning false lets every show and hide reach the window; the filter only counts them.
    bool eventFilter(QObject*, QEvent* event) override
    {
        counts.shows += event->type() == QEvent::Show ? 1 : 0;
        counts.hides += event->type() == QEvent::Hide ? 1 : 0;
        return false;
    }
    ShowCounts counts;
};

struct ActivationCase {
    std::string name;
    std::vector<QSystemTrayIcon::ActivationReason> reasons;
    TQ5_ROW_PRINTS_ITS_NAME(ActivationCase)
};

class TrayActivationTest : public MainWindowTest, public ::testing::WithParamInterface<ActivationCase> {
protected:
    // Hides the window to the tray, activates the icon as the row says, and
    // counts what the window went through.
    ShowCounts CloseAndActivate(const std::vector<QSystemTrayIcon::ActivationReason>& reasons)
    {
        EXPECT_FALSE(main->close());
        EXPECT_TRUE(main->isHidden());
        // The counter is installed after the close, so the hide that the close causes is not
        // counted; only what the activations cause is.
        ShowCounter counter;
        main->installEventFilter(&counter);
        for (const auto reason : reasons)
            emit main->Tray()->activated(reason);
        // The signals are emitted directly; processing events lets any queued show work finish
        // before the counts are read.
        QCoreApplication::processEvents();
        main->removeEventFilter(&counter);
        return counter.counts;
    }
};

// A StatusNotifier tray sends one activation for a click; an XEmbed tray a
// click and then a double click. Either way the window comes back as from a
// single click: not hidden again, not shown twice.
TEST_P(TrayActivationTest, BringsTheHiddenWindowBackOnce)
{
    main->show();
    const ShowCounts once = CloseAndActivate({QSystemTrayIcon::Trigger});
    ASSERT_TRUE(main->isVisible());
    // The single-click baseline must show at least once; otherwise zero counts in both rounds
    // would compare equal and prove nothing.
    ASSERT_GT(once.shows, 0);

    const ShowCounts counted = CloseAndActivate(GetParam().reasons);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());
    EXPECT_FALSE(main->Tray()->isVisible());
    // The counts are compared with the baseline rather than fixed numbers, so however many show
    // events the platform sends for one click, extra activations must add none.
    EXPECT_EQ(counted.shows, once.shows);
    EXPECT_EQ(counted.hides, once.hides);
}

INSTANTIATE_TEST_SUITE_P(
    Trays, TrayActivationTest,
    ::testing::Values(ActivationCase{"StatusNotifierClick", {QSystemTrayIcon::Trigger}},
                      ActivationCase{"XEmbedDoubleClick",
                                     {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick}},
                      ActivationCase{"DoubleClickAlone", {QSystemTrayIcon::DoubleClick}}),
    RowName());

// A Trigger and then a Context activation on a window already shown must neither hide nor minimise
// it.
TEST_F(MainWindowTest, ActivatingTheIconLeavesAShownWindowAsItIs)
{
    main->show();
    emit main->Tray()->activated(QSystemTrayIcon::Trigger);
    emit main->Tray()->activated(QSystemTrayIcon::Context);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());
}

TEST_F(MainWindowTest, ExitAsksAndOnlyYesEndsTheProgram)
{
    main->show();
    // The recorder answers No to the next box, so exit is not confirmed and the window stays.
    boxes.AnswerNext(false);
    main->ButtonExitClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QString("Are you sure to exit?"));
    EXPECT_EQ(boxes.boxes[0].caption, QString("Message."));
    EXPECT_EQ(boxes.boxes[0].kind, MessageBoxes::Kind::Question);
    EXPECT_FALSE(main->ExitConfirmed());
    EXPECT_TRUE(main->isVisible());

    // From the tray menu while hidden: Yes closes without showing the window.
    main->close();
    ASSERT_TRUE(main->isHidden());
    boxes.AnswerNext(true);
    main->TrayIconExitClick();
    EXPECT_TRUE(main->ExitConfirmed());
    EXPECT_TRUE(main->isHidden());
}

// On a screen too small for it (1366 x 768 at 125 %), every control of the
// window, the settings open, scrolls into view; back on a screen it fits,
// the window looks exactly as before, pixel for pixel.
TEST_F(MainWindowTest, OnASmallScreenEveryControlScrollsIntoViewAndWhereItFitsNothingChanges)
{
    main->show();
    main->ButtonSettingClick();
    QCoreApplication::processEvents();
    // 840 x 649 is the laid-out size with the settings open; later steps compare against it.
    ASSERT_EQ(main->size(), QSize(840, 649));
    ASSERT_FALSE(main->findChild<QScrollArea*>()) << "the window fits the test's screen";
    const QImage asLaidOut = main->grab().toImage();

    auto* fit = main->findChild<WindowFit*>();
    ASSERT_TRUE(fit);
    // 1366 x 768 at 125 % is 1092.8 x 614.4, taken as 1093 x 614.
    fit->FitTo(QRect(0, 0, 1093, 614));
    QCoreApplication::processEvents();
    ASSERT_TRUE(fit->Scrolling());
    EXPECT_LT(main->height(), 614);
    QScrollArea* area = fit->ScrollArea();
    int controls = 0;
    for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
        // Hidden widgets and NoFocus ones such as labels and containers are skipped; only controls
        // a user can reach must scroll into view.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        ++controls;
        area->ensureWidgetVisible(control);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << control->objectName().toStdString();
    }
    // At least 11 such controls must have been checked, so an empty scroll area cannot pass the
    // loop trivially.
    EXPECT_GE(controls, 11);

    fit->FitTo(QRect(0, 0, 1920, 1080));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fit->Scrolling());
    EXPECT_EQ(main->size(), QSize(840, 649));
    // A pixel-for-pixel match shows that undoing the fit restores the layout exactly.
    EXPECT_TRUE(main->grab().toImage() == asLaidOut) << "the window does not look as it did";
}

// The lines are joined with newlines and empty ones are dropped. The order is program name,
// activity, archive, whatever order they were set in.
TEST(TrayIcon, TooltipNamesTheProgramThenWhatItDoesThenTheArchiveLeavingEmptyLinesOut)
{
    TrayIcon tray(QIcon(), nullptr);
    EXPECT_EQ(tray.toolTip(), "TQ-5 Print");
    tray.SetArchiveStatus("2 waiting");
    EXPECT_EQ(tray.toolTip(), "TQ-5 Print\n2 waiting");
    tray.SetActivity("Reading a recording from the device");
    EXPECT_EQ(tray.toolTip(), "TQ-5 Print\nReading a recording from the device\n2 waiting");
    tray.SetArchiveStatus({});
    EXPECT_EQ(tray.toolTip(), "TQ-5 Print\nReading a recording from the device");
}

TEST(MessageTable, HoldsSixteenLinesWithThePortLineEndingInAFullWidthColon)
{
    TFrmResource resource;
    EXPECT_EQ(MessageTable::Line(0), QString("Message."));
    EXPECT_EQ(MessageTable::Line(11), QString("TQ5 Print already started."));
    EXPECT_EQ(MessageTable::Line(2), QString::fromUtf8("Selected Comm Port\xef\xbc\x9a"));
    EXPECT_EQ(MessageTable::Line(15), QString("Notes:"));
    // Indexes past the end or below zero give an empty line, not a failure.
    EXPECT_TRUE(MessageTable::Line(16).isEmpty());
    EXPECT_TRUE(MessageTable::Line(-1).isEmpty());
    // Every line of the resource, up to MessageLine::Count, must have text.
    for (int n = 0; n < MessageLine::Count; ++n)
        EXPECT_FALSE(resource.Line(n).isEmpty()) << n;
}

} // namespace

namespace {
// An object whose event handler fails, as a handler may when the system
// runs out of something.
class FailingHandler : public QObject {
public:
    // Only QEvent::User throws; all other events go to QObject's handler.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("No space left on device");
        return QObject::event(event);
    }
};

TEST(Application, AnErrorThatEscapesAHandlerIsShownAndTheProgramGoesOn)
{
    MessageBoxRecorder boxes;
    FailingHandler handler;
    // Posting a second failing event after the first box shows that the program still dispatches
    // events after an exception.
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QString("No space left on device"));
    EXPECT_EQ(boxes.boxes[0].kind, MessageBoxes::Kind::Notice);
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.boxes.size(), 2u);
}
} // namespace

namespace {
// The first argument; "<folder>" stands for a folder of the test's own, which
// holds a recording file "record.txt".
struct ArgumentCase {
    const char* name;
    const char* argument; // none when null
    bool inTray;
    int lines;
    bool readEnabled;
    // Boxes expected once the event loop has turned; none are expected before that.
    int boxes;
    const char* activity; // the tray tooltip's line under the program's name
};
void PrintTo(const ArgumentCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartArguments : public ::testing::TestWithParam<ArgumentCase> {
protected:
    // The "ST" row checks the Startup box, which creates the autostart entry. Removing the entry
    // here and in SetUp keeps one row's entry from deciding another row's Exists check.
    void TearDown() override { AutostartEntry().Remove(); }
    void SetUp() override
    {
        folder = TestEnvironment::StartIn();
        AutostartEntry().Remove();
        QFile recording(folder + "/record.txt");
        ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
        // The file has two lines, 320 repetitions of "00" and then "ZE", matching the two lines
        // the recording row expects.
        recording.write(QByteArray("00").repeated(320) + "\nZE\n");
    }

    QString folder;
    MessageBoxRecorder boxes;
    TFrmResource resource;
};

TEST_P(StartArguments, FirstArgumentChoosesTrayStartOrARecordingFile)
{
    const ArgumentCase& c = GetParam();
    QStringList arguments = {"tq5print"};
    // A null argument leaves only the program name; "<folder>" is replaced with this test's
    // folder.
    if (c.argument)
        arguments << QString(c.argument).replace("<folder>", folder);
    TFrmMain main(TFrmMainOptions{arguments, false});
    EXPECT_EQ(main.StartsInTray(), c.inTray);
    EXPECT_EQ(main.Tray()->isVisible(), c.inTray);
    // Checked at start by "ST", the Startup box makes the autostart entry.
    EXPECT_EQ(main.findChild<QCheckBox*>("CheckBoxStartup")->isChecked(), c.inTray);
    EXPECT_EQ(AutostartEntry().Exists(), c.inTray);
    EXPECT_EQ(main.Link().Lines().size(), c.lines);
    EXPECT_EQ(main.findChild<QPushButton*>("ButtonRead")->isEnabled(), c.readEnabled);
    // A file that cannot be used is told once the event loop turns, with the
    // window there, never during start-up.
    EXPECT_TRUE(boxes.boxes.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(static_cast<int>(boxes.boxes.size()), c.boxes);
    // The settings directory is checked only when a recording was loaded; it must then be the
    // file's folder.
    if (c.lines > 0) {
        EXPECT_EQ(main.Settings().Directory, folder);
    }
    EXPECT_EQ(main.Tray()->toolTip(), QString("TQ-5 Print\n") + c.activity);
}

// "0" counts as no argument. Only upper-case "ST" starts in the tray; "st" is taken as a missing
// file and a folder is not a recording, and each of these two gives one box.
INSTANTIATE_TEST_SUITE_P(
    FirstArgument, StartArguments,
    ::testing::Values(ArgumentCase{"None", nullptr, false, 0, false, 0, "Waiting for the device"},
                      ArgumentCase{"ZeroIsNone", "0", false, 0, false, 0, "Waiting for the device"},
                      ArgumentCase{"STStartsInTheTray", "ST", true, 0, false, 0, "Waiting for the device"},
                      ArgumentCase{"RecordingFileIsLoadedBeforeTheFirstTick", "<folder>/record.txt", false, 2,
                                   true, 0, "Showing a recording from a file"},
                      ArgumentCase{"LowerCaseStIsAFileNameThatDoesNotExist", "st", false, 0, false, 1,
                                   "Waiting for the device"},
                      ArgumentCase{"FolderIsNotARecording", "<folder>", false, 0, false, 1,
                                   "Waiting for the device"}),
    RowName());
} // namespace
