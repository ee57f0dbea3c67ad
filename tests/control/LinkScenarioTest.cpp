#include "LinkScenario.h"
#include "TestPicture.h"
#include "device/DeviceContract.h"
#include "image/DisplayPalette.h"

#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString PrintQuestion = QStringLiteral("Printing waveform?");
const QString NotSupportedText = QStringLiteral("This Doppler not supported.");

bool ReadEnabled(const LinkScenario& s)
{
    return s.main->findChild<QPushButton*>("ButtonRead")->isEnabled();
}

// A recording as the protocol leaves it: complete lines of 640 lowercase hex
// digits, then "ZE".
void ExpectRecordingLines(const QStringList& lines, int rows)
{
    ASSERT_EQ(lines.size(), rows + 1);
    static const QRegularExpression row(QStringLiteral("^[0-9a-f]{640}$"));
    for (int i = 0; i < rows; ++i)
        ASSERT_TRUE(row.match(lines[i]).hasMatch()) << "line " << i;
    EXPECT_EQ(lines.last(), QString("ZE"));
}

bool PrintQuestionAsked(const LinkScenario& s)
{
    return s.boxes.CountOf(PrintQuestion) > 0;
}

TEST(LinkScenario, NormalRoadReadsDrawsAndAsksToPrint)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
    EXPECT_EQ(s.Fields().LinkState, Ready);
    EXPECT_EQ(s.Link().CommPort().left(3), QString("COM"));
    const std::vector<std::string> expected = {"V 0x80", "IR", "LR"};
    EXPECT_EQ(s.Commands(), expected);
    const QStringList lines = s.ResultLines();
    ExpectRecordingLines(lines, 240);
    EXPECT_EQ(s.Fields().RecordingByteCount, DeviceContract::PictureBytes);

    // The picture is the device's, pixel for pixel, through the palette.
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    const QImage& image = s.main->WaveformImage();
    for (const auto& [c, r] : {std::pair{0, 0}, {319, 239}, {160, 120}, {37, 201}})
        EXPECT_EQ(image.pixel(2 + 2 * c, 2 + 2 * r) & 0xFFFFFF,
                  DisplayPalette::Entry(picture[static_cast<size_t>(r * 320 + c)]) & 0xFFFFFF);

    EXPECT_FALSE(s.wait.isVisible()) << "the wait box closes once the recording is drawn";
    EXPECT_TRUE(ReadEnabled(s));
    EXPECT_FALSE(s.Fields().AutoReadStarted) << "answering the question allows the next automatic read";
    EXPECT_TRUE(s.boxes.boxes.size() == 1u);

    s.Shutdown();
    EXPECT_EQ(s.Commands().back(), "V 0x00") << "the device is told goodbye at exit";
}

TEST(LinkScenario, UnsupportedVersionStopsSilently)
{
    SimulatedDeviceOptions options;
    options.VersionByte = 0x81;
    LinkScenario s(options);
    s.Run(6000);
    EXPECT_EQ(s.Fields().LinkState, VersionRequested);
    EXPECT_TRUE(s.boxes.boxes.empty());
    const std::vector<std::string> expected = {"V 0x80"};
    EXPECT_EQ(s.Commands(), expected) << "the information request is never sent";
    EXPECT_FALSE(ReadEnabled(s));
    EXPECT_FALSE(s.main->findChild<QPushButton*>("ButtonClear")->isEnabled());
}

TEST(LinkScenario, InformationLateOrMissingIsReportedOncePerConnection)
{
    struct Case {
        const char* name;
        int delayMs;
        bool missing;
        int length;
    };
    for (const Case c : {Case{"late", 1500, false, -1}, Case{"missing", 0, true, -1}}) {
        SCOPED_TRACE(c.name);
        SimulatedDeviceOptions options;
        options.InfoDelayMs = c.delayMs;
        options.InfoMissing = c.missing;
        options.InfoLength = c.length;
        LinkScenario s(options);
        ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(NotSupportedText) > 0; }));
        s.Run(8000);
        EXPECT_EQ(s.boxes.CountOf(NotSupportedText), 1);
        EXPECT_EQ(s.boxes.boxes.front().caption, QString("Message."));
        EXPECT_EQ(s.CountOf("LR"), 0);

        // A new connection (Read) may report it once more.
        s.main->ButtonReadClick();
        ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(NotSupportedText) == 2; }));
        s.Run(5000);
        EXPECT_EQ(s.boxes.CountOf(NotSupportedText), 2);
    }
}

TEST(LinkScenario, NoiseAroundTheDataStillGivesTheWholeRecording)
{
    struct Case {
        const char* name;
        int garbage;
        int endMarkerAt;
    };
    for (const Case c : {Case{"garbage before LR", 37, -1}, Case{"ZE inside flowing data", 0, 4000}}) {
        SCOPED_TRACE(c.name);
        SimulatedDeviceOptions options;
        options.GarbageBeforeHeader = c.garbage;
        options.EndMarkerInsideAt = c.endMarkerAt;
        LinkScenario s(options);
        ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
        ExpectRecordingLines(s.ResultLines(), 240);
        EXPECT_EQ(s.CountOf("LR"), 1);
        if (c.endMarkerAt >= 0) {
            const QString& line = s.ResultLines()[c.endMarkerAt / 320];
            EXPECT_EQ(line.mid((c.endMarkerAt % 320) * 2, 4), QString("5a45"));
        }
    }
}

TEST(LinkScenario, ShortTransferIsReadAgainUpToFourTimesThenDrawn)
{
    struct Case {
        int shortTransfers;
        int reads;
        int rows;
    };
    for (const Case c : {Case{2, 3, 240}, Case{0 /* every one */, 5, 239}}) {
        SCOPED_TRACE(c.shortTransfers);
        SimulatedDeviceOptions options;
        options.ShortTransfer.Bytes = DeviceContract::PictureBytes - 1;
        options.ShortTransfer.Transfers = c.shortTransfers;
        LinkScenario s(options);
        ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }, 60000));
        EXPECT_EQ(s.CountOf("LR"), c.reads);
        ExpectRecordingLines(s.ResultLines(), c.rows);
        EXPECT_EQ(s.Fields().ReadRetries, 0) << "drawing resets the re-reads";
    }
}

TEST(LinkScenario, TransferThatStopsNeverFinishes)
{
    SimulatedDeviceOptions options;
    options.StoppedTransfer.Bytes = 1000;
    LinkScenario s(options);
    ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("LR") == 1; }));
    s.Run(10000);
    EXPECT_EQ(s.Fields().PendingCommand, 'L');
    EXPECT_EQ(s.Fields().RxRing.Count(), 2) << "the last two bytes wait for an end marker";
    EXPECT_EQ(s.Fields().RecordingByteCount, 998);
    EXPECT_FALSE(PrintQuestionAsked(s));
    EXPECT_TRUE(s.wait.isVisible()) << "only a drawing closes the wait box";
}

TEST(LinkScenario, UnplugInReadyAndReplugRunsTheHandshakeAndReadsAgain)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
    ASSERT_TRUE(s.RunUntil([&] { return !s.Fields().AutoReadStarted; }));
    const QString port = s.Link().CommPort();

    s.Unplug();
    ASSERT_TRUE(s.RunUntil([&] { return !s.Link().PortOpen(); }, 3000));
    EXPECT_EQ(s.Fields().LinkState, Disconnected);
    EXPECT_FALSE(ReadEnabled(s));
    s.Run(3000);

    s.Replug();
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(PrintQuestion) == 2; }));
    EXPECT_EQ(s.Link().CommPort(), port) << "the device keeps its COM number";
    const std::vector<std::string> expected = {"V 0x80", "IR", "LR", "V 0x80", "IR", "LR"};
    EXPECT_EQ(s.Commands(), expected);
    ExpectRecordingLines(s.ResultLines(), 240);
}

TEST(LinkScenario, ManualConnectionsEnableReadWithoutReading)
{
    struct Case {
        const char* name;
        std::function<void(LinkScenario&)> act;
    };
    for (const Case& c : {
             Case{"Reset", [](LinkScenario& s) { s.main->ButtonUSBResetClick(); }},
             Case{"port dialog OK",
                  [](LinkScenario& s) {
                      s.main->ButtonUSBSelectClick();
                      EXPECT_EQ(s.input.InitialPort(), s.Link().CommPort());
                      // The same name in other letters is another name: it reconnects.
                      const QString port = s.Link().CommPort();
                      s.input.SetText(port.toLower());
                      s.input.OKButtonClick();
                      EXPECT_EQ(s.Link().CommPort(), port.toLower());
                  }},
         }) {
        SCOPED_TRACE(c.name);
        LinkScenario s;
        ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s) && !s.Fields().AutoReadStarted; }));
        c.act(s);
        ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("IR") == 2 && s.Fields().LinkState == Ready; }));
        s.Run(5000);
        EXPECT_TRUE(ReadEnabled(s));
        EXPECT_EQ(s.CountOf("LR"), 1) << "no automatic read after a manual connection";
        EXPECT_FALSE(s.wait.isVisible());

        // Read then runs the handshake again and reads by itself.
        s.main->ButtonReadClick();
        ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("LR") == 2 && PrintQuestionAsked(s); }));
    }
}

TEST(LinkScenario, PortDialogOkWithTheSameNameDoesNotReconnect)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return s.Fields().LinkState == Ready; }));
    s.main->ButtonUSBSelectClick();
    s.input.OKButtonClick();
    s.Run(3000);
    EXPECT_EQ(s.CountOf("V 0x80"), 1) << "the port stays as it is";
    EXPECT_FALSE(s.Fields().ManualConnect);
}

TEST(LinkScenario, ReadWhileTheDeviceIsAwayOnlyResetsTheState)
{
    LinkScenario s({}, false);
    s.Run(2500);
    EXPECT_TRUE(s.Commands().empty());
    s.main->ButtonReadClick();
    EXPECT_EQ(s.Fields().LinkState, Disconnected);
    EXPECT_TRUE(s.boxes.boxes.empty());
    // The search runs every second while nothing is found; its log stays one block.
    const QStringList lines = s.ResultLines();
    EXPECT_EQ(lines, QStringList({"Start", "End"}));
}

} // namespace
