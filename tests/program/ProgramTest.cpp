// The whole program on a desktop of its own (an X server with a window
// manager): started as a user starts it, driven with real mouse clicks and
// key presses, its windows managed, focused and closed by the window manager.
#include "NamedRows.h"
#include "ProgramFixture.h"

#include <csignal>

namespace {

TEST_F(ProgramTest, SecondStartIsRefusedUntilTheFirstIsGone)
{
    QProcess& first = Start();
    ASSERT_FALSE(WaitForMainWindow().isEmpty());

    QProcess& second = Start();
    ASSERT_TRUE(WaitFor([&] { return !ReadText(messageLog).isEmpty(); }));
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tTQ5 Print already started.\n"));
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(Windows(MainTitle).size(), 1) << "the second start makes no main window";
    ASSERT_TRUE(AnswerBox(box, "Return"));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    first.waitForFinished();
    ASSERT_TRUE(WaitFor([&] { return Windows(MainTitle).isEmpty(); }));
    QFile::remove(messageLog);
    QProcess& third = Start();
    EXPECT_FALSE(WaitForMainWindow().isEmpty()) << "the kernel released the dead instance's lock";
    EXPECT_EQ(third.state(), QProcess::Running);
    EXPECT_TRUE(ReadText(messageLog).isEmpty());
}

struct SecondStartCase {
    std::string name;
    bool tray;
    QString closedState; // what a close through the window manager leaves
    bool afterAKilledInstance;
    TQ5_ROW_PRINTS_ITS_NAME(SecondStartCase)
};

class SecondStartTest : public ProgramTest, public ::testing::WithParamInterface<SecondStartCase> {};

// A keyboard user who closed the window has the program started again: the
// running one brings its window back, and the second start still says why it
// ends, with code 1.
TEST_P(SecondStartTest, BringsTheRunningWindowForwardAndStillSaysItIsRunning)
{
    if (GetParam().tray) {
        ASSERT_TRUE(desktop->StartTray()) << desktop->Error().toStdString();
    }
    if (GetParam().afterAKilledInstance) {
        // Its channel stays behind in the runtime folder.
        QProcess& killed = Start();
        ASSERT_FALSE(WaitForMainWindow().isEmpty());
        ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
        killed.waitForFinished();
        ASSERT_TRUE(WaitFor([&] { return Windows(MainTitle).isEmpty(); }));
    }
    QProcess& first = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(CloseThroughTheWindowManager(window, GetParam().closedState))
        << WindowState(window).toStdString();

    QProcess& second = Start();
    EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Normal"; }, 10000))
        << WindowState(window).toStdString();
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tTQ5 Print already started.\n"));
    ASSERT_TRUE(AnswerBox(box, "Return"));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);

    RunTool("xdotool", {"windowactivate", window});
    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(first);
}

INSTANTIATE_TEST_SUITE_P(Desktops, SecondStartTest,
                         ::testing::Values(SecondStartCase{"MinimisedWithoutATray", false, "Iconic", false},
                                           SecondStartCase{"HiddenInTheTray", true, "Withdrawn", false},
                                           SecondStartCase{"AfterAKilledInstance", false, "Iconic", true}),
                         RowName());

TEST_F(ProgramTest, ExitAsksInAModalBoxAnsweredWithTheKeyboard)
{
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());

    const QString box = AskToExit(window);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tAre you sure to exit?\n"));
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == box; }, 10000)) << "the box has the focus";
    // The box is modal: a click on the window behind it asks nothing more.
    ClickAt(window, ExitX, ExitY);
    QThread::msleep(500);
    EXPECT_EQ(Windows(BoxTitle).join(" ").toStdString(), box.toStdString());
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tAre you sure to exit?\n"));

    ASSERT_TRUE(AnswerBox(box, "Escape")); // No
    EXPECT_FALSE(program.waitForFinished(500));
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(WindowState(window), "Normal");

    ConfirmExitWithKey(window, "Return"); // Yes, the first button
    ExpectEndsWithCodeZero(program);
}

TEST_F(ProgramTest, ClosedThroughTheWindowManagerWithoutATrayItIsMinimised)
{
    // Xvfb with openbox alone offers no tray: the program must stay findable.
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());

    ASSERT_TRUE(CloseThroughTheWindowManager(window, "Iconic")) << WindowState(window).toStdString();
    EXPECT_FALSE(program.waitForFinished(500));
    EXPECT_TRUE(TrayIconAt().isNull());

    // Back from the task list, as any minimised window.
    RunTool("xdotool", {"windowactivate", window});
    EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Normal" && ActiveWindow() == window; }, 10000));
    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
}

class ProgramWithTrayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(desktop->StartTray()) << desktop->Error().toStdString();
    }

    // Closes the focused main window through the window manager; it goes to
    // the tray. Gives where its icon is there.
    static QPoint CloseToTray(const QString& window)
    {
        EXPECT_TRUE(CloseThroughTheWindowManager(window, "Withdrawn")) << WindowState(window).toStdString();
        QPoint icon;
        EXPECT_TRUE(WaitFor([&] { return !(icon = TrayIconAt()).isNull(); }, 10000)) << "an icon in the tray";
        return icon;
    }
};

TEST_F(ProgramWithTrayTest, ClosedThroughTheWindowManagerItHidesInTheTrayAndComesBack)
{
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());

    const QPoint icon = CloseToTray(window);
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(program.waitForFinished(500));

    ClickAtScreen(icon, 2); // a double click on the icon
    EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Normal" && ActiveWindow() == window; }, 10000));
    EXPECT_TRUE(WaitFor([&] { return TrayIconAt().isNull(); }, 10000)) << "the icon goes";
    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
}

TEST_F(ProgramTest, TrayThatAppearsLaterTakesTheWindowAndGivesItBackShown)
{
    // First no tray: closing minimises; the user brings the window back.
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(CloseThroughTheWindowManager(window, "Iconic")) << WindowState(window).toStdString();
    RunTool("xdotool", {"windowactivate", window});
    ASSERT_TRUE(WaitFor([&] { return WindowState(window) == "Normal" && ActiveWindow() == window; }, 10000));

    // Then the desktop starts a tray: the next close hides to it, and the
    // icon brings the window back shown, not minimised.
    ASSERT_TRUE(desktop->StartTray()) << desktop->Error().toStdString();
    ASSERT_TRUE(CloseThroughTheWindowManager(window, "Withdrawn")) << WindowState(window).toStdString();
    QPoint icon;
    ASSERT_TRUE(WaitFor([&] { return !(icon = TrayIconAt()).isNull(); }, 10000)) << "an icon in the tray";
    ClickAtScreen(icon, 2);
    EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Normal"; }, 10000))
        << WindowState(window).toStdString();
    RunTool("xdotool", {"windowactivate", window});
    ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
}

TEST_F(ProgramWithTrayTest, ExitFromTheTrayMenuEndsWithoutShowingTheWindow)
{
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    const QPoint icon = CloseToTray(window);
    ASSERT_FALSE(icon.isNull());

    ClickAtScreen(icon, 1, "3"); // the icon's menu: "Open", "Exit"
    QThread::msleep(300);
    for (const char* key : {"Down", "Down", "Return"})
        RunTool("xdotool", {"key", key});
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tAre you sure to exit?\n"));
    EXPECT_EQ(WindowState(window), "Withdrawn");
    ASSERT_TRUE(AnswerBox(box, "Return"));
    ExpectEndsWithCodeZero(program);
}

struct EndCase {
    std::string name;
    bool bySystem;
    TQ5_ROW_PRINTS_ITS_NAME(EndCase)
};

class ProgramWithDeviceTest : public ProgramTest, public ::testing::WithParamInterface<EndCase> {};

// Ended by the user's confirmed exit, or by the system (the session ends):
// either way the device is told goodbye before the port closes.
TEST_P(ProgramWithDeviceTest, FindsTheSimulatedDeviceAndSaysGoodbyeAtTheEnd)
{
    // The device at the line's real pace, found with no settings at all.
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator));

    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return SimulatorCommands().contains("LR"); }, 30000))
        << ReadText(SimulatorLog()).toStdString();
    EXPECT_FALSE(Windows("^Message$").isEmpty()) << "the wait box shows while the recording is read";

    if (GetParam().bySystem)
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    else
        ConfirmExitWithKey(window, "Return");
    ExpectEndsWithCodeZero(program);
    ExpectOneReadThenGoodbye();
    Quit(simulator);
}

INSTANTIATE_TEST_SUITE_P(Ends, ProgramWithDeviceTest,
                         ::testing::Values(EndCase{"ByExit", false}, EndCase{"BySystem", true}), RowName());

// A program that was killed never closed its port; the device stayed plugged
// in. Started again, the program finds the port free, as a USB port is once
// its last user is gone, and reads the device again.
TEST_F(ProgramTest, KilledAndStartedAgainItReadsTheStillPluggedDevice)
{
    RunAsAnotherUser();
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator, {"--full-speed"}));
    const auto printQuestions = [&] { return ReadText(messageLog).count("Printing waveform?"); };

    QProcess& first = Start();
    ASSERT_TRUE(WaitFor([&] { return printQuestions() == 1; })) << ReadText(SimulatorLog()).toStdString();
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    first.waitForFinished();

    Start();
    EXPECT_TRUE(WaitFor([&] { return printQuestions() == 2; })) << ReadText(SimulatorLog()).toStdString();
    EXPECT_EQ(SimulatorCommands().join(", ").toStdString(), "V 0x80, IR, LR, V 0x80, IR, LR");
    Quit(simulator);
}
} // namespace
