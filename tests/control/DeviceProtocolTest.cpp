// The protocol's real receive, send and parse steps, tick by tick, over a
// line whose bytes the test puts in.
#include "device/DeviceProtocol.h"
#include "FakeProtocolHost.h"
#include "NamedRows.h"
#include "VirtualClock.h"
#include "device/DeviceContract.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace {

// Each test gets reset link fields, a virtual clock installed as the current clock, and a fake
// host with a fake line. The protocol refers to the fields and the host, so it is declared after
// them and built once they exist.
class DeviceProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fields.Reset();
        Clock::SetCurrent(&clock);
    }
    // Clears the clock so that no later test sees this fixture's clock.
    void TearDown() override { Clock::SetCurrent(nullptr); }

    // One tick as the link runs it: receive, send, parse.
    void Tick()
    {
        protocol.ReceiveStep();
        protocol.SendStep();
        protocol.ParseStep();
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick();
    }
    // Ticks until everything that arrived has been parsed down to the two
    // bytes the parser keeps back.
    void TickUntilParsed()
    {
        // Stops once the line is drained and at most two bytes are left. It gives up after 1000
        // ticks so that a stuck parser cannot hang the test.
        for (int i = 0; i < 1000 && !(host.line.Drained() && fields.RxRing.Count() <= 2); ++i)
            Tick();
    }
    // The device's answer to a waveform read, after the line has been quiet
    // for a while as it is between commands.
    void ReplyToRead(const std::vector<uint8_t>& data)
    {
        // Acts as if the read command had been sent. The line stays quiet long enough before the
        // header and data arrive together.
        fields.PendingCommand = DeviceContract::WaveformRead.first;
        Ticks(2 * LinkFields::QuietReceivePasses);
        std::vector<uint8_t> bytes(std::begin(DeviceContract::TransferHeader),
                                   std::end(DeviceContract::TransferHeader));
        bytes.insert(bytes.end(), data.begin(), data.end());
        host.line.Arrive(bytes);
        TickUntilParsed();
    }
    static std::vector<uint8_t> Counting(int count)
    {
        // The values wrap modulo 256 as i × 7. The first three bytes are 00, 07 and 0e, which the
        // transfer test finds at the start of the first hex line.
        std::vector<uint8_t> data(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            data[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7);
        return data;
    }

    VirtualClock clock;
    LinkFields fields;
    FakeProtocolHost host;
    DeviceProtocol protocol{fields, host};
};

// The version byte sent back, the link state expected after it, and whether Read and Clear end up
// enabled.
struct VersionCase {
    const char* name;
    uint8_t version;
    int32_t state;
    bool buttons;
};
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.name;
}

class VersionReplyTest : public DeviceProtocolTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionReplyTest, VersionReplyDecidesTheHandshake)
{
    const VersionCase& c = GetParam();
    host.lines = {"a line"};
    fields.LinkState = VersionRequested;
    fields.PendingCommand = DeviceContract::VersionGet.first;
    // The reply is the command's own byte followed by the version byte. One tick must use up both.
    host.line.Arrive({DeviceContract::VersionGet.first, c.version});
    Tick();
    EXPECT_EQ(fields.LinkState, c.state);
    EXPECT_EQ(fields.PendingCommand, 0);
    EXPECT_EQ(host.readEnabled, c.buttons);
    EXPECT_EQ(host.clearEnabled, c.buttons);
    EXPECT_TRUE(fields.RxRing.Empty());
}

// 0x80 is accepted and enables the buttons. 0x81 leaves the link waiting on VersionRequested with
// the buttons off.
INSTANTIATE_TEST_SUITE_P(Versions, VersionReplyTest,
                         ::testing::Values(VersionCase{"Supported", 0x80, VersionAccepted, true},
                                           VersionCase{"Other", 0x81, VersionRequested, false}),
                         RowName());

TEST_F(DeviceProtocolTest, VersionGetIsQueuedAndWrittenByTheNextSendStep)
{
    // With the port closed, the command must open it. The two bytes are only queued, and the next
    // tick's send step writes them.
    host.line.open = false;
    protocol.SendVersionCommand(true);
    EXPECT_TRUE(host.line.IsOpen()) << "the port is opened for the command";
    EXPECT_EQ(fields.LinkState, VersionRequested);
    EXPECT_TRUE(host.line.written.empty());
    Tick();
    const std::vector<uint8_t> expected = {DeviceContract::VersionGet.first,
                                           DeviceContract::VersionGet.second};
    EXPECT_EQ(host.line.written, expected);
    EXPECT_EQ(fields.PendingCommand, DeviceContract::VersionGet.first);
}

TEST_F(DeviceProtocolTest, InformationReplyBecomesOneHexLine)
{
    fields.PendingCommand = DeviceContract::InfoRequest.first;
    fields.LinkState = InfoRequested;
    // The header and six data bytes become one lowercase hex line of all eight bytes. 'I' and 'R'
    // give 49 and 52, then 0102abcd00ff follows.
    host.line.Arrive("IR");
    host.line.Arrive({0x01, 0x02, 0xAB, 0xCD, 0x00, 0xFF});
    Tick();
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0], "49520102abcd00ff");
    EXPECT_EQ(fields.LinkState, InfoReceived);
    EXPECT_EQ(fields.PendingCommand, 0);
}

TEST_F(DeviceProtocolTest, LoneInformationByteFailsAndIsDroppedAfterAHundredLooks)
{
    fields.PendingCommand = DeviceContract::InfoRequest.first;
    fields.LinkState = InfoRequested;
    host.line.Arrive("I");
    // A lone 'I' sets InfoFailed at once, but the byte stays for the rest of the reply.
    Tick();
    EXPECT_EQ(fields.LinkState, InfoFailed);
    EXPECT_EQ(fields.RxRing.Count(), 1) << "the byte waits for the rest of the reply";
    Ticks(LinkFields::StallLooks - 2);
    EXPECT_EQ(fields.RxRing.Count(), 1);
    // 1 + (StallLooks − 2) + 1 ticks: the byte is dropped on tick number StallLooks.
    Tick();
    EXPECT_TRUE(fields.RxRing.Empty());

    // The rest of a split reply still counts while 'I' is pending.
    host.line.Arrive("I");
    Tick();
    host.line.Arrive("R\x07");
    Tick();
    EXPECT_EQ(fields.LinkState, InfoReceived);
}

// The command left pending, then the link state and pending command expected once the reply has
// timed out.
struct TimeoutCase {
    const char* name;
    uint8_t pending;
    int32_t stateAfter;
    uint8_t pendingAfter;
};
void PrintTo(const TimeoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplyTimeoutTest : public DeviceProtocolTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(ReplyTimeoutTest, ReplyTimesOutAfterAHundredAndOneQuietPasses)
{
    const TimeoutCase& c = GetParam();
    fields.LinkState = InfoRequested;
    fields.PendingCommand = c.pending;
    // ReplyPasses quiet ticks do not yet time out the reply. One more does.
    Ticks(LinkFields::ReplyPasses);
    EXPECT_EQ(fields.PendingCommand, c.pending) << "not yet";
    Tick();
    EXPECT_EQ(fields.LinkState, c.stateAfter);
    EXPECT_EQ(fields.PendingCommand, c.pendingAfter);
}

// 'I' times out to InfoFailed. 'L' clears the pending command but leaves the state at
// InfoRequested. 'V' stays pending.
INSTANTIATE_TEST_SUITE_P(Pending, ReplyTimeoutTest,
                         ::testing::Values(TimeoutCase{"Information", 'I', InfoFailed, 0},
                                           TimeoutCase{"Waveform", 'L', InfoRequested, 0},
                                           TimeoutCase{"VersionNeverTimesOut", 'V', InfoRequested, 'V'}),
                         RowName());

// The data bytes after the header, the whole data lines expected before "ZE", and the message
// posted once the transfer ends.
struct TransferCase {
    const char* name;
    int dataBytes;
    size_t lines;
    LinkMessage posted;
};
void PrintTo(const TransferCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransferTest : public DeviceProtocolTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferTest, TransferCountsEveryByteKeepsWholeLinesAndEndsOnlyOnAQuietLine)
{
    const TransferCase& c = GetParam();
    ReplyToRead(Counting(c.dataBytes));
    host.line.Arrive("ZE");
    Ticks(LinkFields::QuietReceivePasses);
    EXPECT_TRUE(host.posted.empty()) << "the end marker waits for a quiet line";
    Tick();
    // Each data line is 640 hex characters, which is 320 bytes. The list holds the whole lines
    // plus the "ZE" line.
    ASSERT_EQ(host.lines.size(), c.lines + 1);
    EXPECT_EQ(host.lines.back(), "ZE");
    EXPECT_EQ(host.lines.front().size(), 640u);
    EXPECT_EQ(host.lines.front().substr(0, 6), "00070e");
    // The byte count includes the bytes of a partial last line, even though that line is not kept.
    EXPECT_EQ(fields.RecordingByteCount, c.dataBytes);
    ASSERT_EQ(host.posted.size(), 1u);
    EXPECT_EQ(host.posted[0], c.posted);
    EXPECT_EQ(fields.PendingCommand, 0);
}

// 76800 = 240 × 320 is complete and is drawn. 76799 leaves 239 whole lines and a new read. 657
// gives 2 lines plus 17 bytes, also read again.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TransferTest,
    ::testing::Values(TransferCase{"Complete", 76800, 240, LinkMessage::MsgDrawRecording},
                      TransferCase{"OneByteShort", 76799, 239, LinkMessage::MsgStartRead},
                      TransferCase{"PartOfAThirdLine", 640 + 17, 2, LinkMessage::MsgStartRead}),
    RowName());

TEST_F(DeviceProtocolTest, EndMarkerInsideFlowingDataIsData)
{
    std::vector<uint8_t> data = Counting(DeviceContract::PictureBytes);
    data[4000] = DeviceContract::EndMarker[0];
    data[4001] = DeviceContract::EndMarker[1];
    ReplyToRead(data);
    host.line.Arrive("ZE");
    Ticks(LinkFields::QuietReceivePasses + 1);
    ASSERT_EQ(host.lines.size(), 241u);
    EXPECT_EQ(host.lines[4000 / 320].substr((4000 % 320) * 2, 4), "5a45");
    ASSERT_EQ(host.posted.size(), 1u);
    EXPECT_EQ(host.posted[0], LinkMessage::MsgDrawRecording);
}

// Transfers of 100 bytes each: the first four post MsgStartRead, and the fifth posts
// MsgDrawRecording. TransferActive is cleared by hand before each one.
TEST_F(DeviceProtocolTest, FifthShortTransferInARowIsDrawn)
{
    for (int transfer = 1; transfer <= 5; ++transfer) {
        host.posted.clear();
        fields.TransferActive = false;
        ReplyToRead(std::vector<uint8_t>(100, 0x11));
        host.line.Arrive("ZE");
        Ticks(LinkFields::QuietReceivePasses + 1);
        ASSERT_EQ(host.posted.size(), 1u);
        EXPECT_EQ(host.posted[0], transfer <= 4 ? LinkMessage::MsgStartRead : LinkMessage::MsgDrawRecording)
            << transfer;
    }
}

// Line noise before "LR", as the device's line delivers it: each string
// arrives a few ticks after the one before.
struct NoiseCase {
    const char* name;
    std::vector<std::string_view> arrivals;
    TQ5_ROW_PRINTS_ITS_NAME(NoiseCase)
};

class HeaderSearchTest : public DeviceProtocolTest, public ::testing::WithParamInterface<NoiseCase> {};

// After the noise, ten 0x42 bytes arrive. The parser holds back the last two, so 8 are counted.
TEST_P(HeaderSearchTest, NoiseBeforeTheHeaderIsDroppedAndTheHeaderKept)
{
    fields.PendingCommand = DeviceContract::WaveformRead.first;
    for (std::string_view bytes : GetParam().arrivals) {
        host.line.Arrive(bytes);
        Ticks(3);
    }
    host.line.Arrive(std::vector<uint8_t>(10, 0x42));
    Tick();
    EXPECT_TRUE(fields.TransferActive);
    EXPECT_EQ(fields.RecordingByteCount, 8) << "all but the last two data bytes";
}

// Noise of even and odd length, an 'L' followed by something other than 'R', a doubled 'L' before
// the real header, and a header split over two arrivals.
INSTANTIATE_TEST_SUITE_P(Noise, HeaderSearchTest,
                         ::testing::Values(NoiseCase{"EvenCount", {"xyLR"}}, NoiseCase{"OddCount", {"xLR"}},
                                           NoiseCase{"LettersLWithoutR", {"xyLqLLR"}},
                                           NoiseCase{"OddCountThenLLR", {"xLLR"}},
                                           // The 'L' is the last byte of its burst; its 'R' comes later.
                                           NoiseCase{"HeaderAcrossTwoBursts", {"xyzL", "R"}},
                                           NoiseCase{"LoneLThenItsR", {"L", "R"}}),
                         RowName());

TEST_F(DeviceProtocolTest, NothingAfterTheEndMarkerJoinsTheRecording)
{
    // The end marker at the front of a quiet line with more bytes behind it.
    fields.PendingCommand = DeviceContract::WaveformRead.first;
    // The bytes go straight into the receive ring: 320 bytes of data, the marker, then 400 more
    // bytes.
    fields.TransferActive = true;
    for (int i = 0; i < 320; ++i)
        fields.RxRing.Push(0x33);
    fields.RxRing.Push('Z');
    fields.RxRing.Push('E');
    for (int i = 0; i < 400; ++i)
        fields.RxRing.Push(0x44);
    // A countdown of 0 makes the parser treat the line as quiet, so the marker can end the
    // transfer.
    fields.RxIdleCountdown = 0;
    protocol.ParseReply(); // completes the line
    protocol.ParseReply(); // meets the end marker
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[1], "ZE");
    // Only the 320 bytes before the marker count. The 400 after it do not.
    EXPECT_EQ(fields.RecordingByteCount, 320);
    // Left-overs are dropped once nothing is pending.
    Ticks(400);
    EXPECT_TRUE(fields.RxRing.Empty());
}

// "VIRLZ" arrives with no command pending. After one tick at most two bytes remain, after two more
// ticks none do, and no line is made.
TEST_F(DeviceProtocolTest, BytesNobodyAskedForAreDropped)
{
    host.line.Arrive("VIRLZ");
    Tick();
    EXPECT_LE(fields.RxRing.Count(), 2);
    Ticks(2);
    EXPECT_TRUE(fields.RxRing.Empty());
    EXPECT_TRUE(host.lines.empty());
}

} // namespace
