#include "device/DeviceProtocol.h"
#include "FakeProtocolHost.h"
#include "device/DeviceContract.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

class DeviceProtocolTest : public ::testing::Test {
protected:
    void SetUp() override { fields.Reset(); }

    void Receive(std::string_view bytes)
    {
        for (char c : bytes)
            fields.RxRing.Push(static_cast<uint8_t>(c));
    }
    void ReceiveData(int count, uint8_t value)
    {
        for (int i = 0; i < count; ++i)
            fields.RxRing.Push(value);
    }
    // Feeds a long run as the receive step would: in ring-sized pieces, each
    // once the parser is down to its last two bytes.
    void Stream(const std::vector<uint8_t>& bytes)
    {
        size_t at = 0;
        while (at < bytes.size()) {
            while (at < bytes.size() && fields.RxRing.Free() > 0)
                fields.RxRing.Push(bytes[at++]);
            fields.RxIdleCountdown = LinkFields::QuietReceivePasses;
            protocol.ParseStep();
        }
    }
    void GoQuietAndParse()
    {
        fields.RxIdleCountdown = 0;
        protocol.ParseStep();
    }

    LinkFields fields;
    FakeProtocolHost host;
    DeviceProtocol protocol{fields, host};
};

TEST_F(DeviceProtocolTest, VersionReplyDecidesTheHandshake)
{
    struct Case {
        uint8_t version;
        int32_t state;
        bool buttons;
    };
    for (const Case c : {Case{0x80, VersionAccepted, true}, Case{0x81, VersionRequested, false}}) {
        SetUp();
        host.lines = {"a line"};
        fields.LinkState = VersionRequested;
        fields.PendingCommand = 'V';
        fields.RxRing.Push('V');
        fields.RxRing.Push(c.version);
        protocol.ParseStep();
        EXPECT_EQ(fields.LinkState, c.state);
        EXPECT_EQ(fields.PendingCommand, 0);
        EXPECT_EQ(host.readEnabled, c.buttons);
        EXPECT_EQ(host.clearEnabled, c.buttons);
        EXPECT_TRUE(fields.RxRing.Empty());
    }
}

TEST_F(DeviceProtocolTest, InformationReplyBecomesOneHexLine)
{
    fields.PendingCommand = 'I';
    fields.LinkState = InfoRequested;
    Receive("IR");
    for (uint8_t b : {0x01, 0x02, 0xAB, 0xCD, 0x00, 0xFF})
        fields.RxRing.Push(b);
    protocol.ParseStep();
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0], "49520102abcd00ff");
    EXPECT_EQ(fields.LinkState, InfoReceived);
    EXPECT_EQ(fields.PendingCommand, 0);
}

TEST_F(DeviceProtocolTest, LoneInformationByteFailsAndIsDroppedAfterAHundredLooks)
{
    fields.PendingCommand = 'I';
    fields.LinkState = InfoRequested;
    Receive("I");
    protocol.ParseStep();
    EXPECT_EQ(fields.LinkState, InfoFailed);
    EXPECT_EQ(fields.RxRing.Count(), 1) << "the byte waits for the rest of the reply";
    for (int look = 2; look < 100; ++look)
        protocol.ParseStep();
    EXPECT_EQ(fields.RxRing.Count(), 1);
    protocol.ParseStep();
    EXPECT_TRUE(fields.RxRing.Empty());

    // The rest of a split reply still counts while 'I' is pending.
    Receive("I");
    protocol.ParseStep();
    Receive("R\x07");
    protocol.ParseStep();
    EXPECT_EQ(fields.LinkState, InfoReceived);
}

TEST_F(DeviceProtocolTest, ReplyTimesOutAfterAHundredAndOneQuietPasses)
{
    struct Case {
        uint8_t pending;
        int32_t stateAfter;
        uint8_t pendingAfter;
    };
    for (const Case c :
         {Case{'I', InfoFailed, 0}, Case{'L', InfoRequested, 0}, Case{'V', InfoRequested, 'V'}}) {
        SetUp();
        fields.LinkState = InfoRequested;
        fields.PendingCommand = c.pending;
        for (int pass = 0; pass < 100; ++pass)
            protocol.ParseStep();
        EXPECT_EQ(fields.PendingCommand, c.pending) << "not yet";
        protocol.ParseStep();
        EXPECT_EQ(fields.LinkState, c.stateAfter) << c.pending;
        EXPECT_EQ(fields.PendingCommand, c.pendingAfter) << c.pending;
    }
}

TEST_F(DeviceProtocolTest, TransferOfPartialLinesCountsEveryByteButKeepsOnlyWholeLines)
{
    struct Case {
        int dataBytes;
        size_t lines;
        LinkMessage posted;
    };
    for (const Case c :
         {Case{76800, 240, LinkMessage::MsgDrawRecording}, Case{76799, 239, LinkMessage::MsgStartRead},
          Case{640 + 17, 2, LinkMessage::MsgStartRead}}) {
        SetUp();
        host = FakeProtocolHost();
        fields.PendingCommand = 'L';
        std::vector<uint8_t> bytes = {'L', 'R'};
        for (int i = 0; i < c.dataBytes; ++i)
            bytes.push_back(static_cast<uint8_t>(i * 7));
        Stream(bytes);
        Receive("ZE");
        protocol.ParseStep();
        EXPECT_TRUE(host.posted.empty()) << "the end marker waits for a quiet line";
        GoQuietAndParse();
        ASSERT_EQ(host.lines.size(), c.lines + 1) << c.dataBytes;
        EXPECT_EQ(host.lines.back(), "ZE");
        EXPECT_EQ(host.lines.front().size(), 640u);
        EXPECT_EQ(host.lines.front().substr(0, 6), "00070e");
        EXPECT_EQ(fields.RecordingByteCount, c.dataBytes);
        ASSERT_EQ(host.posted.size(), 1u);
        EXPECT_EQ(host.posted[0], c.posted);
        EXPECT_EQ(fields.PendingCommand, 0);
    }
}

TEST_F(DeviceProtocolTest, FifthShortTransferInARowIsDrawn)
{
    for (int transfer = 1; transfer <= 5; ++transfer) {
        host.posted.clear();
        fields.PendingCommand = 'L';
        fields.TransferActive = false;
        std::vector<uint8_t> bytes = {'L', 'R'};
        bytes.resize(2 + 100, 0x11);
        Stream(bytes);
        Receive("ZE");
        protocol.ParseStep(); // the data before the marker, while the line still flows
        GoQuietAndParse();
        ASSERT_EQ(host.posted.size(), 1u);
        EXPECT_EQ(host.posted[0], transfer <= 4 ? LinkMessage::MsgStartRead : LinkMessage::MsgDrawRecording)
            << transfer;
    }
}

TEST_F(DeviceProtocolTest, GarbageBeforeTheHeaderIsDropped)
{
    fields.PendingCommand = 'L';
    Receive("xyLqL");
    Receive("LR");
    ReceiveData(10, 0x42);
    protocol.ParseStep();
    EXPECT_TRUE(fields.TransferActive);
    EXPECT_EQ(fields.RecordingByteCount, 8) << "all but the last two data bytes";
}

TEST_F(DeviceProtocolTest, NothingAfterTheEndMarkerJoinsTheRecording)
{
    fields.PendingCommand = 'L';
    std::vector<uint8_t> bytes = {'L', 'R'};
    bytes.resize(2 + 320, 0x33);
    Stream(bytes);
    Receive("ZE");
    ReceiveData(400, 0x44);
    fields.RxIdleCountdown = 0;
    protocol.ParseReply(); // completes the line
    protocol.ParseReply(); // meets the end marker
    ASSERT_GE(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[1], "ZE");
    EXPECT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(fields.RecordingByteCount, 320);
    // Left-overs are dropped once nothing is pending.
    for (int i = 0; i < 500 && !fields.RxRing.Empty(); ++i)
        protocol.ParseStep();
    EXPECT_TRUE(fields.RxRing.Empty());
}

TEST_F(DeviceProtocolTest, BytesNobodyAskedForAreDropped)
{
    Receive("VIRLZ");
    protocol.ParseStep();
    EXPECT_LE(fields.RxRing.Count(), 2);
    protocol.ParseStep();
    protocol.ParseStep();
    EXPECT_TRUE(fields.RxRing.Empty());
    EXPECT_TRUE(host.lines.empty());
}

} // namespace
