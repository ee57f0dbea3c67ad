/*
 * Tests TSerialPort, a COM-named serial port that keeps a send ring and a receive ring of bytes.
 * The fixture builds a SimulatedDevice on a pseudo-terminal, plugs it into a FakeSystem tree as a
 * USB adapter, and looks up the COM name that maps to it. A test opens the port by that name,
 * queues bytes and sends them with SendQueued, then pumps the device and calls Receive until the
 * reply lands in the receive ring. The tests also cover how names are stored, how open failures
 * are classified, the retry sleeps, the Busy flag during a blocked write, and how the rings drop
 * bytes.
 */
#include "device/SerialPort.h"
#include "LinkTestSupport.h"
#include "NamedRows.h"
#include "PermissionsEnforced.h"
#include "SimulatedDevice.h"
#include "device/DeviceContract.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {
// Baud must match the B9600 line speed checked on the slave side; QueueSize is the capacity
// expected of both rings.
constexpr uint32_t Baud = 9600;
constexpr int32_t QueueSize = 20000;

// Turns a braced list into a vector so it can be compared with what Take returns.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list)
{
    return list;
}

// One naming row: name labels the test through RowName, given is what the port receives, stored is
// what DeviceName must report.
struct NameCase {
    std::string name;
    std::string given;
    std::string stored;
    TQ5_ROW_PRINTS_ITS_NAME(NameCase)
};

class SerialPortDeviceName : public ::testing::TestWithParam<NameCase> {};

// Both the constructor and SetDeviceName must store the same normalized name.
TEST_P(SerialPortDeviceName, GetsThePrefixUnlessItHoldsItAnywhere)
{
    TSerialPort port(GetParam().given, Baud, QueueSize);
    EXPECT_EQ(port.DeviceName(), GetParam().stored);
    port.SetDeviceName(GetParam().given);
    EXPECT_EQ(port.DeviceName(), GetParam().stored);
}

// In C++ escapes the prefix is backslash backslash dot backslash: "COM5" gains it, a name that
// already starts with it is kept, a name holding it anywhere inside is kept, and an empty name
// becomes the bare prefix.
INSTANTIATE_TEST_SUITE_P(Names, SerialPortDeviceName,
                         ::testing::Values(NameCase{"ComName", "COM5", "\\\\.\\COM5"},
                                           NameCase{"DevicePath", "\\\\.\\COM12", "\\\\.\\COM12"},
                                           NameCase{"PrefixInside", "x\\\\.\\y", "x\\\\.\\y"},
                                           NameCase{"Empty", "", "\\\\.\\"}),
                         RowName());

// Before Open, Close and SendQueued report false and Receive reads nothing, yet both rings are
// already allocated at QueueSize.
TEST(SerialPortName, ConstructionLeavesThePortClosedWithEmptyRings)
{
    TSerialPort port("COM3", Baud, QueueSize);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Busy());
    EXPECT_EQ(port.BaudRate(), Baud);
    EXPECT_EQ(port.QueueSize(), QueueSize);
    for (ByteRing* ring : {&port.SendRing(), &port.ReceiveRing()}) {
        EXPECT_EQ(ring->Capacity(), QueueSize);
        EXPECT_EQ(ring->Count(), 0);
    }
    EXPECT_FALSE(port.Close());
    EXPECT_FALSE(port.SendQueued());
    EXPECT_EQ(port.Receive(), 0);
}

// A port whose COM name stands for the pseudo-terminal of a simulated device.
class SerialPortOnPty : public ::testing::Test {
protected:
    // The device uses no pacing and synchronous delivery, so one pump answers a command. Each
    // ASSERT ends SetUp on failure, which keeps a test from running without a plugged device or
    // COM name.
    void SetUp() override
    {
        SimulatedDeviceOptions options;
        options.BytesPerSecond = 0;
        options.SynchronousDelivery = true;
        device = std::make_unique<SimulatedDevice>(options);
        ASSERT_TRUE(device->IsConnected()) << device->LastError();
        FakeUsbPort usb;
        usb.SlavePath = device->SlavePath();
        ASSERT_TRUE(machine.Tree().Plug(usb)) << machine.Tree().LastError();
        comName = FakeSystem::ComNameOf("Quorva Doppler USB");
        ASSERT_FALSE(comName.empty());
    }

    // Returns only SendQueued's result; what QueueBytes returns is not checked here.
    bool Send(TSerialPort& port, const std::vector<uint8_t>& bytes)
    {
        port.QueueBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
        return port.SendQueued();
    }

    // Lets the device answer until the port's receive ring holds at least
    // the expected count; the device delivers synchronously, so a few rounds do.
    void Collect(TSerialPort& port, int32_t expected)
    {
        // The 100-round cap ends the loop when the device stays silent, and now grows by 10 ms
        // each round so later calls keep moving the device's clock forward.
        for (int round = 0; round < 100 && port.ReceiveRing().Count() < expected; ++round) {
            device->Pump(now += 10);
            port.Receive();
        }
    }

    // The target ring has the same capacity as the port's ring, so every moved byte fits; popping
    // it yields the bytes in arrival order.
    std::vector<uint8_t> Take(TSerialPort& port)
    {
        ByteRing all(QueueSize);
        const int32_t n = port.MoveReceived(all, port.ReceiveRing().Count());
        std::vector<uint8_t> bytes;
        for (int32_t i = 0; i < n; ++i)
            bytes.push_back(all.Pop());
        return bytes;
    }

    // now is the simulated time in milliseconds passed to Pump, and it is shared by every Collect
    // call in a test.
    FakeSystem machine;
    std::unique_ptr<SimulatedDevice> device;
    std::string comName;
    int64_t now = 0;
};

// After Open, the line settings are read back from the pseudo-terminal's slave side: 9600 baud, 8
// data bits, no parity, one stop bit, no hardware or software flow control, receiver on, modem
// lines ignored, and no canonical mode or echo.
TEST_F(SerialPortOnPty, OpensConfiguredAndExchangesACommand)
{
    TSerialPort port(comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open()) << port.LastOpenError();
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::None);
    EXPECT_EQ(port.Receive(), 0); // nothing waiting yet

    // O_NOCTTY keeps the test process from taking the pty as its controlling terminal.
    const int slave = ::open(device->SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(slave, 0);
    termios line{};
    ASSERT_EQ(::tcgetattr(slave, &line), 0);
    ::close(slave);
    EXPECT_EQ(::cfgetospeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | IXANY), 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);

    ASSERT_TRUE(Send(port, {DeviceContract::VersionGet.first, DeviceContract::VersionGet.second}));
    Collect(port, 2);
    EXPECT_EQ(Take(port), Bytes({'V', 0x80}));
    EXPECT_EQ(device->CommandLog(), std::vector<std::string>{"V 0x80"});
}

TEST_F(SerialPortOnPty, OpenOnAnOpenPortFailsAndLeavesItWorking)
{
    // A name that already carries the device prefix reaches the same port.
    TSerialPort port("\\\\.\\" + comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open());
    // A second Open fails, but the port stays open and still exchanges an information request.
    EXPECT_FALSE(port.Open());
    EXPECT_TRUE(port.IsOpen());
    ASSERT_TRUE(Send(port, {'I', 'R'}));
    Collect(port, 8);
    EXPECT_EQ(Take(port), Bytes({'I', 'R', 'T', 'Q', '5', 0x01, 0x02, 0x00}));
}

// Close empties neither ring: the reply "V 0x80" stays received and the queued "IR" stays unsent.
// After reopening, the 8-byte information reply is appended after those 2 bytes, giving 10.
TEST_F(SerialPortOnPty, BufferedBytesSurviveCloseAndOpen)
{
    TSerialPort port(comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(Send(port, {'V', 0x80}));
    Collect(port, 2);
    port.QueueBytes(Bytes({'I', 'R'}).data(), 2);

    EXPECT_TRUE(port.Close());
    EXPECT_FALSE(port.IsOpen());
    // A second Close reports false because the port is already closed.
    EXPECT_FALSE(port.Close());
    EXPECT_EQ(port.Receive(), 0);
    EXPECT_FALSE(port.SendQueued());
    EXPECT_EQ(port.ReceiveRing().Count(), 2);
    EXPECT_EQ(port.SendRing().Count(), 2);

    ASSERT_TRUE(port.Open());
    EXPECT_EQ(port.ReceiveRing().Count(), 2);
    ASSERT_TRUE(port.SendQueued()); // the "IR" queued before the close
    Collect(port, 10);
    EXPECT_EQ(Take(port), Bytes({'V', 0x80, 'I', 'R', 'T', 'Q', '5', 0x01, 0x02, 0x00}));
}

struct AbsentCase {
    std::string name;
    std::string port;
    TQ5_ROW_PRINTS_ITS_NAME(AbsentCase)
};

// Joins the fixture to the parameters so each name is tried while the simulated device is plugged
// in.
class AbsentPortOnPty : public SerialPortOnPty, public ::testing::WithParamInterface<AbsentCase> {};

// The simulated device is plugged in as COM1; none of these names it.
TEST_P(AbsentPortOnPty, FailsToOpenWithItsReason)
{
    TSerialPort port(GetParam().port, Baud, QueueSize);
    EXPECT_FALSE(port.Open());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::Absent);
    EXPECT_FALSE(port.LastOpenError().empty());
}

INSTANTIATE_TEST_SUITE_P(Names, AbsentPortOnPty,
                         ::testing::Values(AbsentCase{"NoDeviceOnIt", "COM9"}, AbsentCase{"Empty", ""},
                                           AbsentCase{"ComZero", "COM0"}, AbsentCase{"NotACom", "LPT1"},
                                           AbsentCase{"TtyName", "\\\\.\\ttyUSB0"}),
                         RowName());

// Two port objects on one COM name: the second Open is refused while the first holds the line,
// with the system's text for EBUSY, and succeeds once the first closes.
TEST_F(SerialPortOnPty, APortHeldElsewhereIsBusyUntilReleased)
{
    TSerialPort first(comName, Baud, QueueSize);
    TSerialPort second(comName, Baud, QueueSize);
    ASSERT_TRUE(first.Open());
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(second.LastOpenFailure(), OpenFailure::Busy);
    EXPECT_EQ(second.LastOpenError(), "Device or resource busy");

    ASSERT_TRUE(first.Close());
    EXPECT_TRUE(second.Open()) << second.LastOpenError();
    EXPECT_EQ(second.LastOpenFailure(), OpenFailure::None);
}

TEST_F(SerialPortOnPty, AnInaccessibleNodeIsPermissionDenied)
{
    FakeUsbPort locked;
    locked.TtyName = "ttyUSB1";
    locked.Serial = "LOCKED";
    locked.Product = "Locked Adapter";
    locked.SlavePath = machine.Folder() + "/locked-node";
    // close returns 0 only when open created the node. Mode 0 means nobody can open it without the
    // power to override permissions.
    ASSERT_EQ(::close(::open(locked.SlavePath.c_str(), O_CREAT | O_WRONLY, 0)), 0);
    ASSERT_TRUE(machine.Tree().Plug(locked));
    TSerialPort port(FakeSystem::ComNameOf("Locked Adapter"), Baud, QueueSize);

    PermissionsEnforced enforced;
    // PermissionsEnforced removes that override while it lives; without it the node would open and
    // the test would prove nothing.
    if (!enforced.Active())
        GTEST_SKIP() << "cannot drop the power to override permissions";
    EXPECT_FALSE(port.Open());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::PermissionDenied);
    EXPECT_EQ(port.LastOpenError(), "Permission denied");
}

TEST_F(SerialPortOnPty, RefusedLineSettingsAreRetriedFiveTimesAndDoNotFailTheOpen)
{
    // RecordingClock collects the sleeps the port asks for. A speed with no termios constant gets
    // five 100-unit sleeps, and Open still returns true; an accepted speed asks for none.
    RecordingClock clock;
    TSerialPort refused(comName, 12345, QueueSize); // no such line speed
    EXPECT_TRUE(refused.Open());
    EXPECT_EQ(clock.Sleeps, std::vector<uint32_t>(5, 100));
    ASSERT_TRUE(refused.Close());

    clock.Sleeps.clear();
    TSerialPort accepted(comName, Baud, QueueSize);
    EXPECT_TRUE(accepted.Open());
    EXPECT_TRUE(clock.Sleeps.empty());
}

// The writer thread blocks in SendQueued against suspended output. The main thread waits up to 5 s
// for Busy, then checks that Receive and SendQueued return at once without a transfer. sent is
// read only after join.
TEST_F(SerialPortOnPty, BusyKeepsReceiveAndSendOutWhileAWriteWaits)
{
    TSerialPort port(comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open());
    const int slave = ::open(device->SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(slave, 0);
    // With output suspended the write waits for the line, up to 5 * m + 5 ms.
    ASSERT_EQ(::tcflow(slave, TCOOFF), 0);
    const std::vector<uint8_t> block(2000, 'x');
    port.QueueBytes(block.data(), static_cast<int32_t>(block.size()));
    bool sent = false;
    std::thread writer([&] { sent = port.SendQueued(); });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!port.Busy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_TRUE(port.Busy());
    EXPECT_EQ(port.Receive(), 0);
    EXPECT_FALSE(port.SendQueued());

    ::tcflow(slave, TCOON);
    writer.join();
    ::close(slave);
    EXPECT_TRUE(sent);
    EXPECT_FALSE(port.Busy());
}

// The two bytes are dropped with the timed-out write, so the send ring is empty afterwards.
TEST_F(SerialPortOnPty, AWriteTheLineNeverTakesFailsAfterItsTimeOut)
{
    TSerialPort port(comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open());
    const int slave = ::open(device->SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(slave, 0);
    ASSERT_EQ(::tcflow(slave, TCOOFF), 0);
    EXPECT_FALSE(Send(port, {'V', 0x80})); // 15 ms, then given up
    EXPECT_EQ(port.SendRing().Count(), 0); // the bytes went with the failed write
    ::tcflow(slave, TCOON);
    ::close(slave);
}

// The port is removed from the tree and the device hangs up. Receive and Send fail, Close still
// marks the port closed, and reopening finds the name Absent.
TEST_F(SerialPortOnPty, AnUnpluggedDeviceFailsTransfersButClosesCleanly)
{
    TSerialPort port(comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(machine.Tree().Unplug("ttyUSB0"));
    device->Disconnect();
    EXPECT_EQ(port.Receive(), 0);
    EXPECT_FALSE(Send(port, {'V', 0x80}));
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Open());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::Absent);
}

// Moving with a limit of 0 moves nothing. A limit of 100 consumes all 8 received bytes, but a
// 3-byte ring keeps only the first three, so it pops 'I' first.
TEST_F(SerialPortOnPty, RingsMoveAndDropAsTheirRulesSay)
{
    TSerialPort port(comName, Baud, QueueSize);
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(Send(port, {'I', 'R'}));
    Collect(port, 8);

    ByteRing small(3);
    EXPECT_EQ(port.MoveReceived(small, 0), 0);
    EXPECT_EQ(port.MoveReceived(small, 100), 8); // all consumed, only what fits kept
    EXPECT_EQ(port.ReceiveRing().Count(), 0);
    EXPECT_EQ(small.Count(), 3);
    EXPECT_EQ(small.Pop(), 'I');

    // With capacity 4, QueueBytes reports all 6 taken, but only 1 to 4 stay, since Peek(3) is 4.
    // Resizing back empties the send ring and sets both capacities.
    port.SetQueueSize(4);
    EXPECT_EQ(port.QueueBytes(Bytes({1, 2, 3, 4, 5, 6}).data(), 6), 6);
    EXPECT_EQ(port.SendRing().Count(), 4);
    EXPECT_EQ(port.SendRing().Peek(3), 4);
    port.SetQueueSize(QueueSize);
    EXPECT_EQ(port.SendRing().Count(), 0);
    EXPECT_EQ(port.SendRing().Capacity(), QueueSize);
    EXPECT_EQ(port.ReceiveRing().Capacity(), QueueSize);
}
} // namespace
