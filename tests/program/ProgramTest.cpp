// The whole program under an X server: started as a user starts it, driven
// with real mouse clicks and key presses.
#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString MainTitle = QStringLiteral("^TQ-5 Print  $");
const QString BoxTitle = QStringLiteral("^Message\\.$");
// The Exit button's middle, in the main window's coordinates.
constexpr int ExitX = 16 + 76, ExitY = 523 + 41 + 20;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { UseFolder(TestEnvironment::NewFolder("program")); }

    // Everything a run of the program touches lives in this folder.
    void UseFolder(const QString& path)
    {
        folder = path;
        for (const char* sub : {"runtime", "sys", "dev", "state", "cwd"})
            QDir(folder).mkpath(sub);
        QFile::setPermissions(folder + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        messageLog = folder + "/messages.log";
    }
    void TearDown() override
    {
        for (auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    QProcess& Start(const QStringList& arguments = {})
    {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM"); // the real X server of this run
        env.insert("XDG_RUNTIME_DIR", folder + "/runtime");
        env.insert("XDG_STATE_HOME", folder + "/state");
        env.insert("TQ5_SYSFS_ROOT", folder + "/sys");
        env.insert("TQ5_DEV_ROOT", folder + "/dev");
        env.insert("TQ5PRINT_MESSAGE_LOG", messageLog);
        for (const QString& extra : extraEnvironment)
            env.insert(extra.section('=', 0, 0), extra.section('=', 1));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder + "/cwd");
        process.start(QStringLiteral(TQ5_PRINT_PATH), arguments);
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

    QString folder;
    QString messageLog;
    QStringList extraEnvironment;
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

TEST_F(ProgramTest, ExitAnsweredNoKeepsRunningAndYesEndsWithCodeZero)
{
    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());

    ClickAt(window, ExitX, ExitY);
    QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tAre you sure to exit?\n"));
    ASSERT_TRUE(AnswerBox(box, "Escape"));
    EXPECT_FALSE(program.waitForFinished(500));
    EXPECT_EQ(program.state(), QProcess::Running);

    ClickAt(window, ExitX, ExitY);
    box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(AnswerBox(box, "Return")); // Yes, the first button
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(ProgramTest, FindsTheSimulatedDeviceAndSaysGoodbyeAtExit)
{
    // Ended by the user's confirmed exit, or by the system (the session
    // ends): either way the device is told goodbye before the port closes.
    for (const bool bySystem : {false, true}) {
        SCOPED_TRACE(bySystem ? "ended by the system" : "ended by Exit");
        UseFolder(TestEnvironment::NewFolder("end-to-end"));
        const QString run = folder;
        // The device at the line's real pace, found with no settings at all.
        QProcess simulator;
        const QString simLog = run + "/tq5sim.log";
        simulator.start(QStringLiteral(TQ5_SIM_PATH), {"--sysfs-root", run + "/sys", "--dev-root",
                                                       run + "/dev", "--log", simLog, "--exit-with-parent"});
        ASSERT_TRUE(simulator.waitForStarted());
        QByteArray announced;
        ASSERT_TRUE(WaitFor([&] {
            simulator.waitForReadyRead(50);
            announced += simulator.readAllStandardOutput();
            return announced.contains("ready");
        }));

        QProcess& program = Start();
        const QString window = WaitForMainWindow();
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(WaitFor([&] { return ReadText(simLog).contains(" LR"); }, 30000))
            << ReadText(simLog).toStdString();
        EXPECT_FALSE(Windows("^Message$").isEmpty()) << "the wait box shows while the recording is read";

        if (bySystem) {
            ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        } else {
            ClickAt(window, ExitX, ExitY);
            const QString box = WaitForBox();
            ASSERT_FALSE(box.isEmpty());
            ASSERT_TRUE(AnswerBox(box, "Return"));
        }
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        ASSERT_TRUE(WaitFor([&] { return ReadText(simLog).contains("V 0x00"); }, 5000));

        QStringList commands;
        for (const QString& line : ReadText(simLog).split('\n', Qt::SkipEmptyParts))
            commands << line.section(' ', 1);
        EXPECT_EQ(commands, QStringList({"V 0x80", "IR", "LR", "V 0x00"}));
        simulator.write("quit\n");
        simulator.closeWriteChannel();
        if (!simulator.waitForFinished(5000))
            simulator.kill();
    }
}

} // namespace
