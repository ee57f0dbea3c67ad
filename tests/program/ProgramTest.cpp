// The whole program on a desktop of its own (an X server with a window
// manager): started as a user starts it, driven with real mouse clicks and
// key presses, its windows managed, focused and closed by the window manager.
#include "Desktop.h"
#include "NamedRows.h"
#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString MainTitle = QStringLiteral("^TQ-5 Print  $");
const QString BoxTitle = QStringLiteral("^Message\\.$");
// The Exit button's middle, in the main window's coordinates.
constexpr int ExitX = 16 + 76, ExitY = 523 + 41 + 20;
// The unprivileged user some checks run the program as: nobody.
constexpr uid_t OtherUser = 65534;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TestEnvironment::NewFolder("program");
        for (const char* sub : {"runtime", "sys", "dev", "state", "cwd"})
            QDir(folder).mkpath(sub);
        QFile::setPermissions(folder + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        messageLog = folder + "/messages.log";
        desktop = std::make_unique<Desktop>(folder);
        ASSERT_TRUE(desktop->Start()) << desktop->Error().toStdString();
    }
    void TearDown() override
    {
        for (auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
        desktop.reset();
    }

    QProcess& Start(const QStringList& arguments = {})
    {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM"); // the desktop's X server
        env.insert("XDG_RUNTIME_DIR", folder + "/runtime");
        env.insert("XDG_STATE_HOME", folder + "/state");
        env.insert("TQ5_SYSFS_ROOT", folder + "/sys");
        env.insert("TQ5_DEV_ROOT", folder + "/dev");
        env.insert("TQ5PRINT_MESSAGE_LOG", messageLog);
        if (asOtherUser) {
            env.insert("HOME", folder + "/home");
            env.insert("XDG_CONFIG_HOME", folder + "/home/.config");
            env.insert("XDG_CACHE_HOME", folder + "/home/.cache");
            env.insert("XAUTHORITY", folder + "/home/.Xauthority");
            process.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0)
                    ::_exit(127);
            });
        }
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder + "/cwd");
        process.start(programPath, arguments);
        EXPECT_TRUE(process.waitForStarted());
        return process;
    }

    // The first window whose title matches, once there is one; empty when none came.
    static QString WaitForWindow(const QString& titlePattern)
    {
        QString window;
        WaitFor([&] {
            const QStringList found = Windows(titlePattern);
            window = found.isEmpty() ? QString() : found.first();
            return !window.isEmpty();
        });
        return window;
    }
    // The main window once it is shown; when none comes, says what became of the program.
    QString WaitForMainWindow()
    {
        const QString window = WaitForWindow(MainTitle);
        if (window.isEmpty())
            for (const auto& process : processes)
                ADD_FAILURE() << "no main window; program ended: " << process->waitForFinished(1000)
                              << ", exit status " << process->exitStatus() << ", exit code "
                              << process->exitCode()
                              << ", output: " << process->readAllStandardError().toStdString()
                              << process->readAllStandardOutput().toStdString() << "\nwindows: "
                              << RunTool("xdotool", {"search", "--name", "."}, 5000, true).toStdString();
        return window;
    }
    static QString WaitForBox() { return WaitForWindow(BoxTitle); }
    // The main window, shown and focused by the window manager as a newly started program's is.
    QString WaitForFocusedMainWindow()
    {
        const QString window = WaitForMainWindow();
        EXPECT_TRUE(window.isEmpty() || WaitFor([&] { return ActiveWindow() == window; }, 10000))
            << "the window manager gave the new window no focus";
        return window;
    }
    // Clicks Exit and gives the question box. A click that comes just as the
    // window manager brings the window back can be lost; then the user
    // clicks again, and so does this. The box is modal, so a click too many
    // asks nothing more.
    static QString AskToExit(const QString& window)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            ClickAt(window, ExitX, ExitY);
            if (WaitFor([] { return !Windows(BoxTitle).isEmpty(); }, 3000))
                return Windows(BoxTitle).first();
        }
        return {};
    }
    // Asks for the end with the Exit button and answers the question with a key.
    static void ConfirmExitWithKey(const QString& window, const QString& key)
    {
        const QString box = AskToExit(window);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_TRUE(AnswerBox(box, key));
    }
    // From now on the program runs as an unprivileged user when the checks
    // run as root, who is let through where a user is refused (a port held
    // exclusively by someone else, for one). Its folders become that user's.
    void RunAsAnotherUser()
    {
        if (::geteuid() != 0)
            return;
        asOtherUser = true;
        for (const QString& path : {TestEnvironment::Root(), folder})
            ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0755), 0);
        QDir(folder).mkpath("home");
        ASSERT_TRUE(QFile::copy(desktop->AuthorityFile(), folder + "/home/.Xauthority"));
        messageLog = folder + "/home/messages.log";
        // The build tree may lie where that user cannot go (a checkout in
        // root's home); the program is one file, so a copy beside the
        // check's other files does.
        QDir(folder).mkpath("bin");
        programPath = folder + "/bin/tq5print";
        ASSERT_TRUE(QFile::copy(QStringLiteral(TQ5_PRINT_PATH), programPath));
        for (const char* path : {"runtime", "state", "cwd", "home", "home/.Xauthority"})
            ASSERT_EQ(::chown((folder + "/" + path).toLocal8Bit().constData(), OtherUser, OtherUser), 0)
                << path;
    }
    // Starts the simulated device in the folder's device tree and waits until it is plugged in.
    bool StartSimulator(QProcess& simulator, const QStringList& options = {})
    {
        simulator.start(QStringLiteral(TQ5_SIM_PATH),
                        QStringList{"--sysfs-root", folder + "/sys", "--dev-root", folder + "/dev", "--log",
                                    SimulatorLog(), "--exit-with-parent"} +
                            options);
        if (!simulator.waitForStarted())
            return false;
        QByteArray announced;
        const bool ready = WaitFor([&] {
            simulator.waitForReadyRead(50);
            announced += simulator.readAllStandardOutput();
            return announced.contains("ready");
        });
        // The device's node belongs to the user, as a serial port of the
        // user's own group does on a desktop.
        if (ready && asOtherUser)
            ::chown(QFileInfo(folder + "/dev/ttyUSB0").canonicalFilePath().toLocal8Bit().constData(),
                    OtherUser, OtherUser);
        return ready;
    }
    QString SimulatorLog() const { return folder + "/tq5sim.log"; }
    // The commands the simulated device received, oldest first.
    QStringList SimulatorCommands() const
    {
        QStringList commands;
        for (const QString& line : ReadText(SimulatorLog()).split('\n', Qt::SkipEmptyParts))
            commands << line.section(' ', 1);
        return commands;
    }
    static void Quit(QProcess& simulator)
    {
        simulator.write("quit\n");
        simulator.closeWriteChannel();
        if (!simulator.waitForFinished(5000))
            simulator.kill();
    }

    static void ExpectEndsWithCodeZero(QProcess& program)
    {
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    QString folder;
    QString messageLog;
    bool asOtherUser = false;
    QString programPath = QStringLiteral(TQ5_PRINT_PATH);
    std::unique_ptr<Desktop> desktop;
    std::vector<std::unique_ptr<QProcess>> processes;
};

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

    RunTool("xdotool", {"key", "alt+F4"}); // openbox closes the focused window
    ASSERT_TRUE(WaitFor([&] { return WindowState(window) == "Iconic"; }, 10000))
        << WindowState(window).toStdString();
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
        RunTool("xdotool", {"key", "alt+F4"});
        EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Withdrawn"; }, 10000))
            << WindowState(window).toStdString();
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
    ASSERT_TRUE(WaitFor([&] { return SimulatorCommands().contains("V 0x00"); }, 5000));
    EXPECT_EQ(SimulatorCommands().join(", ").toStdString(), "V 0x80, IR, LR, V 0x00");
    Quit(simulator);
}

INSTANTIATE_TEST_SUITE_P(Ends, ProgramWithDeviceTest,
                         ::testing::Values(EndCase{"ByExit", false}, EndCase{"BySystem", true}),
                         RowName());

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
