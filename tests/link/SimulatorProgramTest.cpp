#include "LinkTestSupport.h"
#include "TestEnvironment.h"
#include "device/SerialPort.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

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
