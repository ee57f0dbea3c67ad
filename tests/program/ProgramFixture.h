#pragma once

#include "Desktop.h"
#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The whole program on a desktop of its own, with the folders, the device
// tree and the logs of one check.

inline const QString MainTitle = QStringLiteral("^TQ-5 Print  $");
inline const QString BoxTitle = QStringLiteral("^Message\\.$");
// The Exit button's middle, in the main window's coordinates.
constexpr int ExitX = 16 + 76, ExitY = 523 + 41 + 20;
// The unprivileged user some checks run the program as: nobody.
constexpr uid_t OtherUser = 65534;

// What the checks share on every kind of desktop; a desktop's fixture
// starts the desktop and tells the program where it is.
class ProgramOnADesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TestEnvironment::NewFolder("program");
        for (const char* sub : {"runtime", "sys", "dev", "state", "cwd"})
            QDir(folder).mkpath(sub);
        QFile::setPermissions(folder + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        messageLog = folder + "/messages.log";
        progressLog = folder + "/progress.log";
    }
    // Ends what the check started; the desktop's fixture ends the desktop after it.
    void TearDown() override
    {
        for (auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    // What tells the program where its desktop is.
    virtual void AddDesktopEnvironment(QProcessEnvironment& env) const = 0;
    // Lets the unprivileged user the program runs as onto the desktop.
    virtual void GiveTheDesktopToTheUser() {}

    QProcess& Start(const QStringList& arguments = {})
    {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", folder + "/runtime");
        env.insert("XDG_STATE_HOME", folder + "/state");
        env.insert("TQ5_SYSFS_ROOT", folder + "/sys");
        env.insert("TQ5_DEV_ROOT", folder + "/dev");
        env.insert("TQ5PRINT_MESSAGE_LOG", messageLog);
        env.insert("TQ5PRINT_PROGRESS_LOG", progressLog);
        if (asOtherUser) {
            env.insert("HOME", folder + "/home");
            env.insert("XDG_CONFIG_HOME", folder + "/home/.config");
            env.insert("XDG_CACHE_HOME", folder + "/home/.cache");
            process.setChildProcessModifier([] { BecomeUser(OtherUser); });
        }
        AddDesktopEnvironment(env);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder + "/cwd");
        process.start(programPath, arguments);
        EXPECT_TRUE(process.waitForStarted());
        return process;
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
        messageLog = folder + "/home/messages.log";
        progressLog = folder + "/home/progress.log";
        // The build tree may lie where that user cannot go (a checkout in
        // root's home); the program is one file, so a copy beside the
        // check's other files does.
        QDir(folder).mkpath("bin");
        programPath = folder + "/bin/tq5print";
        ASSERT_TRUE(QFile::copy(QStringLiteral(TQ5_PRINT_PATH), programPath));
        for (const char* path : {"runtime", "state", "cwd", "home"})
            ASSERT_EQ(::chown((folder + "/" + path).toLocal8Bit().constData(), OtherUser, OtherUser), 0)
                << path;
        GiveTheDesktopToTheUser();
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
        if (ready && asOtherUser &&
            ::chown(QFileInfo(folder + "/dev/ttyUSB0").canonicalFilePath().toLocal8Bit().constData(),
                    OtherUser, OtherUser) != 0)
            return false;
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
    // The device heard the one read and then the goodbye that ends a run.
    void ExpectOneReadThenGoodbye() const
    {
        EXPECT_TRUE(WaitFor([&] { return SimulatorCommands().contains("V 0x00"); }, 5000));
        EXPECT_EQ(SimulatorCommands().join(", ").toStdString(), "V 0x80, IR, LR, V 0x00");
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
    // The session ends: the program is told to end, as at a log-out or a
    // shutdown, and ends in order with code 0.
    static void ExpectEndsInOrderOnSigterm(QProcess& program)
    {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        ExpectEndsWithCodeZero(program);
    }

    QString folder;
    QString messageLog;
    // What the wait box showed of each read's progress, line by line.
    QString progressLog;
    bool asOtherUser = false;
    QString programPath = QStringLiteral(TQ5_PRINT_PATH);
    std::vector<std::unique_ptr<QProcess>> processes;
};

// The whole program on an X11 desktop: Xvfb with openbox, and a tray where a
// check asks for one.
class ProgramTest : public ProgramOnADesktop {
protected:
    void SetUp() override
    {
        ProgramOnADesktop::SetUp();
        desktop = std::make_unique<Desktop>(folder, screen);
        ASSERT_TRUE(desktop->Start()) << desktop->Error().toStdString();
    }
    void TearDown() override
    {
        ProgramOnADesktop::TearDown();
        desktop.reset();
    }
    void AddDesktopEnvironment(QProcessEnvironment& env) const override
    {
        env.remove("QT_QPA_PLATFORM"); // the desktop's X server
        if (asOtherUser)
            env.insert("XAUTHORITY", folder + "/home/.Xauthority");
    }
    void GiveTheDesktopToTheUser() override
    {
        const QString authority = folder + "/home/.Xauthority";
        ASSERT_TRUE(QFile::copy(desktop->AuthorityFile(), authority));
        ASSERT_EQ(::chown(authority.toLocal8Bit().constData(), OtherUser, OtherUser), 0);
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
    // Closes the focused window through the window manager (Alt+F4, which
    // openbox takes) and waits until the window is in the state the close
    // should leave it in. A key pressed just as the window manager hands the
    // window the focus may be lost; then the user presses it again.
    static bool CloseThroughTheWindowManager(const QString& window, const QString& closedState)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (WindowState(window) != "Normal")
                break;
            WaitFor([&] { return ActiveWindow() == window; }, 5000);
            RunTool("xdotool", {"key", "alt+F4"});
            if (WaitFor([&] { return WindowState(window) == closedState; }, 4000))
                return true;
        }
        return WindowState(window) == closedState;
    }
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
    // asks nothing more. The box's title is the message table's first line
    // in the language in force.
    static QString AskToExit(const QString& window, const QString& boxTitle = BoxTitle)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            ClickAt(window, ExitX, ExitY);
            if (WaitFor([&] { return !Windows(boxTitle).isEmpty(); }, 3000))
                return Windows(boxTitle).first();
        }
        return {};
    }
    // Asks for the end with the Exit button and answers the question with a key.
    static void ConfirmExitWithKey(const QString& window, const QString& key,
                                   const QString& boxTitle = BoxTitle)
    {
        const QString box = AskToExit(window, boxTitle);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_TRUE(AnswerBox(box, key, boxTitle));
    }

    std::unique_ptr<Desktop> desktop;
    // The X server's screen, as Xvfb takes it; a check may choose another.
    QString screen = QStringLiteral("1280x1024x24");
};
