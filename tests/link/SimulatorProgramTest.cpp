#include "LinkTestSupport.h"
#include "TestEnvironment.h"
#include "device/SerialPort.h"
#include "platform/SerialDevices.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// The tq5sim program from the build tree, on a machine of the test's own.
class SimulatorProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        logPath = machine.Folder() + "/sim.log";
        process.setProgram(TQ5_SIM_PATH);
        process.setArguments({"--sysfs-root", QString::fromStdString(machine.Tree().SysfsRoot()),
                              "--dev-root", QString::fromStdString(machine.Tree().DevRoot()), "--full-speed",
                              "--log", QString::fromStdString(logPath), "--extra-port",
                              "Other Serial Adapter", "--exit-with-parent"});
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();
        ASSERT_TRUE(WaitForLine("ready"));
    }

    void TearDown() override
    {
        if (process.state() == QProcess::Running) {
            process.write("quit\n");
            if (!process.waitForFinished(5000))
                process.kill();
        }
    }

    // Waits for the simulator to announce an event on stdout.
    bool WaitForLine(const std::string& wanted)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < deadline) {
            while (process.canReadLine()) {
                const std::string line = process.readLine().trimmed().toStdString();
                if (line.rfind(wanted, 0) == 0)
                    return true;
            }
            process.waitForReadyRead(100);
        }
        return false;
    }

    // Sends a command and collects the reply until the expected count has
    // arrived or the line has been silent for a second.
    std::vector<uint8_t> Ask(TSerialPort& port, std::vector<uint8_t> command, size_t expected)
    {
        port.QueueBytes(command.data(), static_cast<int32_t>(command.size()));
        EXPECT_TRUE(port.SendQueued());
        std::vector<uint8_t> reply;
        ByteRing ring(port.QueueSize());
        auto lastByte = Clock::now();
        while (reply.size() < expected && Clock::now() - lastByte < std::chrono::seconds(1)) {
            if (port.Receive() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            lastByte = Clock::now();
            port.MoveReceived(ring, ring.Free());
            while (ring.Count() > 0)
                reply.push_back(ring.Pop());
        }
        return reply;
    }

    FakeSystem machine;
    QProcess process;
    std::string logPath;
};

TEST_F(SimulatorProgram, IsFoundOpenedReadAndSeenToGo)
{
    TPortMap map;
    ASSERT_TRUE(TSerialPort::EnumeratePorts(map));
    ASSERT_EQ(map.size(), 2u);
    const std::string comName = FakeSystem::ComNameOf("Quorva Doppler USB");
    ASSERT_FALSE(comName.empty());
    EXPECT_FALSE(FakeSystem::ComNameOf("Other Serial Adapter").empty());
    EXPECT_TRUE(TSerialPort::IsPortPresent(comName));

    TSerialPort port("\\\\.\\" + comName, 9600, 20000);
    ASSERT_TRUE(port.Open()) << port.LastOpenError();
    EXPECT_EQ(Ask(port, {'V', 0x80}, 2), (std::vector<uint8_t>{'V', 0x80}));
    EXPECT_EQ(Ask(port, {'I', 'R'}, 8).size(), 8u);
    const std::vector<uint8_t> transfer = Ask(port, {'L', 'R'}, 76804);
    ASSERT_EQ(transfer.size(), 76804u);
    EXPECT_EQ(std::vector<uint8_t>(transfer.begin(), transfer.begin() + 2), (std::vector<uint8_t>{'L', 'R'}));
    EXPECT_EQ(std::vector<uint8_t>(transfer.end() - 2, transfer.end()), (std::vector<uint8_t>{'Z', 'E'}));

    process.write("unplug\n");
    ASSERT_TRUE(WaitForLine("unplugged ttyUSB0"));
    EXPECT_FALSE(TSerialPort::IsPortPresent(comName));
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), comName); // known, though absent
    EXPECT_EQ(port.Receive(), 0);
    port.Close();

    process.write("plug\n");
    ASSERT_TRUE(WaitForLine("plugged ttyUSB0"));
    EXPECT_TRUE(TSerialPort::IsPortPresent(comName));
    ASSERT_TRUE(port.Open()) << port.LastOpenError();
    EXPECT_EQ(Ask(port, {'V', 0x80}, 2), (std::vector<uint8_t>{'V', 0x80}));
    port.Close();

    process.write("quit\n");
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(TSerialPort::IsPortPresent(comName));

    std::ifstream log(logPath);
    std::vector<std::string> commands;
    for (std::string line; std::getline(log, line);)
        commands.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(commands, (std::vector<std::string>{"V 0x80", "IR", "LR", "V 0x80"}));
}

// Root may open a tty that someone holds exclusively; a user may not. The
// tries at the port run as the unprivileged user nobody, in child processes.
class PortOfAnotherUser {
public:
    static constexpr uid_t Nobody = 65534;

    // Makes the port reachable for nobody: the folders down to the fake tree
    // and the state file, and the device node itself.
    static bool Share(const std::string& machineFolder, const std::string& node)
    {
        if (::geteuid() != 0)
            return true;
        for (const QString& folder : {TestEnvironment::Root(), QString::fromStdString(machineFolder)})
            if (::chmod(folder.toLocal8Bit().constData(), 0755) != 0)
                return false;
        return ::chown(node.c_str(), Nobody, Nobody) == 0;
    }

    // Starts a child that, as nobody, opens the port as the program does and
    // tries a plain open of its node beside it. Its report ("opened" or the
    // port's failure, then the plain open's errno, 0 when it opened) can be
    // had with Report. A holding child keeps the port open until it is killed.
    PortOfAnotherUser(const std::string& comName, const std::string& node, bool hold)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            TSerialPort port(comName, 9600, 20000);
            const std::string report = Try(port, node) + "\n";
            [[maybe_unused]] const ssize_t written = ::write(fds[1], report.data(), report.size());
            while (hold)
                ::pause();
            ::_exit(0);
        }
        ::close(fds[1]);
        reportFd_ = fds[0];
    }
    ~PortOfAnotherUser()
    {
        Kill();
        if (reportFd_ >= 0)
            ::close(reportFd_);
    }

    std::string Report()
    {
        std::string report;
        pollfd p{reportFd_, POLLIN, 0};
        char c;
        while (::poll(&p, 1, 10000) == 1 && ::read(reportFd_, &c, 1) == 1 && c != '\n')
            report += c;
        return report;
    }
    // Ends the child at once, as a program killed without closing its port.
    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static std::string Try(TSerialPort& port, const std::string& node)
    {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            return "cannot become nobody";
        const int plain = ::open(node.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        const int plainError = plain < 0 ? errno : 0;
        if (plain >= 0)
            ::close(plain);
        const std::string result = port.Open() ? "opened" : port.LastOpenError();
        return result + " " + std::to_string(plainError);
    }

    pid_t pid_ = -1;
    int reportFd_ = -1;
};

TEST_F(SimulatorProgram, AnExclusiveOpenHoldsAgainstOthersAndEndsWithItsHolder)
{
    const std::string comName = FakeSystem::ComNameOf("Quorva Doppler USB");
    const std::string node = SerialDevices::NodeOfPortName(comName);
    ASSERT_FALSE(node.empty());
    ASSERT_TRUE(PortOfAnotherUser::Share(machine.Folder(), node)) << std::strerror(errno);
    const std::string opened = "opened 0";
    const std::string refused = "Device or resource busy " + std::to_string(EBUSY);

    PortOfAnotherUser holder(comName, node, true);
    ASSERT_EQ(holder.Report(), opened);
    EXPECT_EQ(PortOfAnotherUser(comName, node, false).Report(), refused);
    // Someone else's descriptor of the line comes and goes; the holder keeps it.
    ::close(::open(node.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(PortOfAnotherUser(comName, node, false).Report(), refused);

    // Killed, the holder closes nothing itself; the line is free all the same,
    // as a USB node is after its last close.
    holder.Kill();
    std::string report;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        report = PortOfAnotherUser(comName, node, false).Report();
    } while (report != opened && Clock::now() < deadline);
    EXPECT_EQ(report, opened);
}

TEST_F(SimulatorProgram, SignalsPullThePlugAndPutItBack)
{
    const std::string comName = FakeSystem::ComNameOf("Quorva Doppler USB");
    ASSERT_TRUE(TSerialPort::IsPortPresent(comName));
    ::kill(static_cast<pid_t>(process.processId()), SIGUSR1);
    ASSERT_TRUE(WaitForLine("unplugged"));
    EXPECT_FALSE(TSerialPort::IsPortPresent(comName));
    ::kill(static_cast<pid_t>(process.processId()), SIGUSR2);
    ASSERT_TRUE(WaitForLine("plugged ttyUSB0"));
    EXPECT_TRUE(TSerialPort::IsPortPresent(comName));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0);
}
} // namespace
