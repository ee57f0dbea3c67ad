/*
 * Each test builds a LinkScenario, often with one device fault set in its options, runs virtual
 * time until a condition holds or a limit passes, then checks what the program left: the device's
 * command log, the result lines, the link fields, the wait box, the Read button and the recorded
 * message boxes. Recording lines are checked as rows of 640 lowercase hex digits followed by "ZE",
 * and the drawn picture is compared pixel by pixel with the built-in test picture through the
 * display palette. The parameterised suites take their rows from small structs whose PrintTo
 * writes the row's name.
 */
#include "LinkScenario.h"
#include "NamedRows.h"
#include "TestPicture.h"
#include "device/DeviceContract.h"
#include "image/DisplayPalette.h"

#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Matched exactly against the text of each recorded box.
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
    // The rows plus the end line; 640 hex digits hold 320 bytes per row.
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

// Picture pixels of the image that differ from the simulated device's
// picture through the palette (at dot size 2).
int PixelsUnlikeTheDevicesPicture(const QImage& image)
{
    // Built once for all calls.
    static const std::vector<uint8_t> picture = BuiltInTestPicture();
    int unlike = 0;
    // Each picture cell is sampled at (2 + 2c, 2 + 2r): cell (0, 0) at pixel (2, 2), cell (1, 0)
    // at (4, 2); the top byte of both colours is masked off before comparing.
    for (int r = 0; r < DeviceContract::PictureHeight; ++r)
        for (int c = 0; c < DeviceContract::PictureWidth; ++c)
            unlike +=
                (image.pixel(2 + 2 * c, 2 + 2 * r) & 0xFFFFFF) !=
                (DisplayPalette::Entry(picture[static_cast<size_t>(r * DeviceContract::PictureWidth + c)]) &
                 0xFFFFFF);
    return unlike;
}

TEST(LinkScenario, NormalRoadReadsDrawsAndAsksToPrint)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
    EXPECT_EQ(s.Fields().LinkState, Ready);
    EXPECT_EQ(s.Link().CommPort().left(3), QString("COM"));
    // Exactly these commands, in this order, and nothing else by the time of the question.
    const std::vector<std::string> expected = {"V 0x80", "IR", "LR"};
    EXPECT_EQ(s.Commands(), expected);
    const QStringList lines = s.ResultLines();
    ExpectRecordingLines(lines, 240);
    EXPECT_EQ(s.Fields().RecordingByteCount, DeviceContract::PictureBytes);

    EXPECT_EQ(PixelsUnlikeTheDevicesPicture(s.main->WaveformImage()), 0)
        << "the picture is the device's, pixel for pixel, through the palette";

    EXPECT_FALSE(s.wait.isVisible()) << "the wait box closes once the recording is drawn";
    EXPECT_TRUE(ReadEnabled(s));
    EXPECT_FALSE(s.Fields().AutoReadStarted) << "answering the question allows the next automatic read";
    EXPECT_TRUE(s.boxes.boxes.size() == 1u);

    // Shutting down ends the link and lets the device read once more, so the last command reaches
    // its log.
    s.Shutdown();
    EXPECT_EQ(s.Commands().back(), "V 0x00") << "the device is told goodbye at exit";
}

TEST(LinkScenario, UnsupportedVersionStopsSilently)
{
    SimulatedDeviceOptions options;
    options.VersionByte = 0x81;
    LinkScenario s(options);
    // Six virtual seconds still leave the state at the version request with no box shown.
    s.Run(6000);
    EXPECT_EQ(s.Fields().LinkState, VersionRequested);
    EXPECT_TRUE(s.boxes.boxes.empty());
    const std::vector<std::string> expected = {"V 0x80"};
    EXPECT_EQ(s.Commands(), expected) << "the information request is never sent";
    EXPECT_FALSE(ReadEnabled(s));
    EXPECT_FALSE(s.main->findChild<QPushButton*>("ButtonClear")->isEnabled());
}

// The simulated device with one fault.
struct FaultCase {
    const char* name;
    // Sets the row's one fault on default options.
    void (*fault)(SimulatedDeviceOptions&);
};
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class InformationFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Whether the information reply is 1500 ms late or never sent, one notice follows per connection,
// still one after eight more seconds, and the read command is never sent.
TEST_P(InformationFaultTest, InformationLateOrMissingIsReportedOncePerConnection)
{
    SimulatedDeviceOptions options;
    GetParam().fault(options);
    LinkScenario s(options);
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(NotSupportedText) > 0; }));
    s.Run(8000);
    EXPECT_EQ(s.boxes.CountOf(NotSupportedText), 1);
    EXPECT_EQ(s.boxes.boxes.front().caption, QString("Message."));
    EXPECT_EQ(s.CountOf("LR"), 0);

    // A new connection (Read) may report it once more.
    s.main->ButtonReadClick();
    // Two in all covers both connections; the five seconds after show no third.
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(NotSupportedText) == 2; }));
    s.Run(5000);
    EXPECT_EQ(s.boxes.CountOf(NotSupportedText), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, InformationFaultTest,
    ::testing::Values(FaultCase{"Late", [](SimulatedDeviceOptions& o) { o.InfoDelayMs = 1500; }},
                      FaultCase{"Missing", [](SimulatedDeviceOptions& o) { o.InfoMissing = true; }}),
    RowName());

class NoiseTest : public ::testing::TestWithParam<FaultCase> {};

// Garbage before the header, or the end marker's bytes inside the data, must not cut the recording
// short: all 240 lines arrive from a single read command.
TEST_P(NoiseTest, NoiseAroundTheDataStillGivesTheWholeRecording)
{
    SimulatedDeviceOptions options;
    GetParam().fault(options);
    LinkScenario s(options);
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
    ExpectRecordingLines(s.ResultLines(), 240);
    EXPECT_EQ(s.CountOf("LR"), 1);
    if (options.EndMarkerInsideAt >= 0) {
        const QString& line = s.ResultLines()[options.EndMarkerInsideAt / 320];
        EXPECT_EQ(line.mid((options.EndMarkerInsideAt % 320) * 2, 4), QString("5a45"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, NoiseTest,
    ::testing::Values(
        FaultCase{"GarbageBeforeLR", [](SimulatedDeviceOptions& o) { o.GarbageBeforeHeader = 37; }},
        FaultCase{"ZEInsideFlowingData", [](SimulatedDeviceOptions& o) { o.EndMarkerInsideAt = 4000; }}),
    RowName());

struct ShortCase {
    const char* name;
    int shortTransfers; // 0: every one
    int reads;
    int rows;
};
void PrintTo(const ShortCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShortTransferTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortTransferTest, ShortTransferIsReadAgainUpToFourTimesThenDrawn)
{
    const ShortCase& c = GetParam();
    SimulatedDeviceOptions options;
    // Each short transfer stops one byte before the full picture.
    options.ShortTransfer.Bytes = DeviceContract::PictureBytes - 1;
    options.ShortTransfer.Transfers = c.shortTransfers;
    LinkScenario s(options);
    // A 60-second limit leaves room for the re-reads.
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }, 60000));
    EXPECT_EQ(s.CountOf("LR"), c.reads);
    ExpectRecordingLines(s.ResultLines(), c.rows);
    EXPECT_EQ(s.Fields().ReadRetries, 0) << "drawing resets the re-reads";
}

// Two short transfers then a whole one take three read commands and draw all 240 rows; when every
// transfer is short, the first read and four re-reads make five, and the missing byte leaves 239
// whole lines before "ZE".
INSTANTIATE_TEST_SUITE_P(Transfers, ShortTransferTest,
                         ::testing::Values(ShortCase{"TwoShortThenWhole", 2, 3, 240},
                                           ShortCase{"EveryOneShort", 0, 5, 239}),
                         RowName());

TEST(LinkScenario, TransferThatStopsNeverFinishes)
{
    SimulatedDeviceOptions options;
    // The transfer stops after 1000 bytes and never resumes.
    options.StoppedTransfer.Bytes = 1000;
    LinkScenario s(options);
    ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("LR") == 1; }));
    s.Run(10000);
    EXPECT_EQ(s.Fields().PendingCommand, 'L');
    EXPECT_EQ(s.Fields().RxRing.Count(), 2) << "the last two bytes wait for an end marker";
    // The 998 counted plus the 2 held in the ring make the 1000 sent.
    EXPECT_EQ(s.Fields().RecordingByteCount, 998);
    EXPECT_FALSE(PrintQuestionAsked(s));
    EXPECT_TRUE(s.wait.isVisible()) << "only a drawing closes the wait box";
}

// A way a read that stopped half-way can end, and whether the device's
// recording is then read by itself (after resume, where there is one).
struct ReadEndCase {
    const char* name;
    void (*end)(LinkScenario&);
    void (*resume)(LinkScenario&);
    bool readsAgain;
};
void PrintTo(const ReadEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadEndTest : public ::testing::TestWithParam<ReadEndCase> {};

TEST_P(ReadEndTest, ReadCutShortEndsItsWaitBoxOffersNothingAndTheDeviceIsReadAgain)
{
    const ReadEndCase& c = GetParam();
    SimulatedDeviceOptions options;
    // The first transfer stops after 30000 bytes; later ones are whole.
    options.StoppedTransfer = {30000, 1}; // the first transfer only
    LinkScenario s(options);
    // 29998, as two bytes wait in the ring for an end marker.
    ASSERT_TRUE(s.RunUntil([&] { return s.Fields().RecordingByteCount == 29998; }));
    // A further second with nothing arriving before the read is cut short.
    s.Run(1000);
    ASSERT_TRUE(s.wait.isVisible());

    c.end(s);
    ASSERT_TRUE(s.RunUntil([&] { return !s.wait.isVisible(); }, 3000)) << "the wait box stays up";
    EXPECT_FALSE(PrintQuestionAsked(s));
    EXPECT_FALSE(s.ResultLines().contains(QRegularExpression("^[0-9a-f]{640}$"))) << "partial lines are kept";
    // A pixel near the top of the picture area, top byte masked, is expected white.
    EXPECT_EQ(s.main->WaveformImage().pixel(100, 2) & 0xFFFFFF, 0xFFFFFFu) << "partial lines were drawn";

    if (c.resume)
        c.resume(s);
    // Where the row reads again, a second whole read follows with its question; otherwise the link
    // returns to Ready with Read enabled, and three more seconds bring no second read command.
    if (c.readsAgain) {
        ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
        ExpectRecordingLines(s.ResultLines(), 240);
        EXPECT_EQ(s.CountOf("LR"), 2);
    } else {
        ASSERT_TRUE(s.RunUntil([&] { return s.Fields().LinkState == Ready && ReadEnabled(s); }));
        s.Run(3000);
        EXPECT_EQ(s.CountOf("LR"), 1);
        EXPECT_FALSE(s.wait.isVisible());
    }
    // Only a completed read asks the question, so it appears once or never.
    EXPECT_EQ(s.boxes.CountOf(PrintQuestion), c.readsAgain ? 1 : 0);
}

// Unplugging and replugging, or pressing Read, reads the device again; the USB reset button ends
// the read without a new one.
INSTANTIATE_TEST_SUITE_P(
    Ways, ReadEndTest,
    ::testing::Values(
        ReadEndCase{"Unplug", [](LinkScenario& s) { s.Unplug(); }, [](LinkScenario& s) { s.Replug(); }, true},
        ReadEndCase{"ReadButton", [](LinkScenario& s) { s.main->ButtonReadClick(); }, nullptr, true},
        ReadEndCase{"ResetButton", [](LinkScenario& s) { s.main->ButtonUSBResetClick(); }, nullptr, false}),
    RowName());

// What clears the display; while a recording is being received.
struct ClearCase {
    const char* name;
    // Applied to the window once more than 10000 bytes have arrived.
    void (*clear)(TFrmMain&);
};
void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClearDuringReadTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearDuringReadTest, ClearingTheDisplayDuringATransferLeavesTheRecordingWhole)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return s.Fields().RecordingByteCount > 10000; }));
    GetParam().clear(*s.main);
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
    ExpectRecordingLines(s.ResultLines(), 240);
    // Clearing mid-transfer does not stop the picture from being drawn exactly as the device's.
    EXPECT_EQ(PixelsUnlikeTheDevicesPicture(s.main->WaveformImage()), 0);
}

INSTANTIATE_TEST_SUITE_P(Clearing, ClearDuringReadTest,
                         ::testing::Values(ClearCase{"CloseToTheTray", [](TFrmMain& w) { w.close(); }},
                                           ClearCase{"ClearButton",
                                                     [](TFrmMain& w) { w.ButtonClearClick(); }}),
                         RowName());

TEST(LinkScenario, UnplugInReadyAndReplugRunsTheHandshakeAndReadsAgain)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s); }));
    // Waits until the automatic read is over, so the unplug finds the link idle in Ready.
    ASSERT_TRUE(s.RunUntil([&] { return !s.Fields().AutoReadStarted; }));
    const QString port = s.Link().CommPort();

    s.Unplug();
    // The port must close within three virtual seconds; three more pass with the device away
    // before it returns.
    ASSERT_TRUE(s.RunUntil([&] { return !s.Link().PortOpen(); }, 3000));
    EXPECT_EQ(s.Fields().LinkState, Disconnected);
    EXPECT_FALSE(ReadEnabled(s));
    s.Run(3000);

    s.Replug();
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(PrintQuestion) == 2; }));
    EXPECT_EQ(s.Link().CommPort(), port) << "the device keeps its COM number";
    // The whole handshake and read, twice.
    const std::vector<std::string> expected = {"V 0x80", "IR", "LR", "V 0x80", "IR", "LR"};
    EXPECT_EQ(s.Commands(), expected);
    ExpectRecordingLines(s.ResultLines(), 240);
}

struct ManualCase {
    const char* name;
    void (*act)(LinkScenario&);
};
void PrintTo(const ManualCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManualConnectionTest : public ::testing::TestWithParam<ManualCase> {};

TEST_P(ManualConnectionTest, ManualConnectionsEnableReadWithoutReading)
{
    LinkScenario s;
    // Once the first automatic read is over, the manual connection must run the handshake again,
    // seen as a second IR, but send no read command even over five seconds.
    ASSERT_TRUE(s.RunUntil([&] { return PrintQuestionAsked(s) && !s.Fields().AutoReadStarted; }));
    GetParam().act(s);
    ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("IR") == 2 && s.Fields().LinkState == Ready; }));
    s.Run(5000);
    EXPECT_TRUE(ReadEnabled(s));
    EXPECT_EQ(s.CountOf("LR"), 1) << "no automatic read after a manual connection";
    EXPECT_FALSE(s.wait.isVisible());

    // Read then runs the handshake again and reads by itself.
    s.main->ButtonReadClick();
    ASSERT_TRUE(s.RunUntil([&] { return s.CountOf("LR") == 2 && PrintQuestionAsked(s); }));
}

INSTANTIATE_TEST_SUITE_P(Connections, ManualConnectionTest,
                         ::testing::Values(ManualCase{"Reset",
                                                      [](LinkScenario& s) { s.main->ButtonUSBResetClick(); }},
                                           ManualCase{"PortDialogOK",
                                                      [](LinkScenario& s) {
                                                          s.main->ButtonUSBSelectClick();
                                                          // The dialog offers the current port as its starting
                                                          // text.
                                                          EXPECT_EQ(s.input.InitialPort(),
                                                                    s.Link().CommPort());
                                                          // The same name in other letters is another name:
                                                          // it reconnects.
                                                          const QString port = s.Link().CommPort();
                                                          s.input.SetText(port.toLower());
                                                          s.input.OKButtonClick();
                                                          // The lower-case name becomes the port.
                                                          EXPECT_EQ(s.Link().CommPort(), port.toLower());
                                                      }}),
                         RowName());

TEST(LinkScenario, PortDialogOkWithTheSameNameDoesNotReconnect)
{
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return s.Fields().LinkState == Ready; }));
    s.main->ButtonUSBSelectClick();
    // OK with the dialog's text unchanged leaves the port alone: the version request is still sent
    // only once and no manual connection is marked.
    s.input.OKButtonClick();
    s.Run(3000);
    EXPECT_EQ(s.CountOf("V 0x80"), 1) << "the port stays as it is";
    EXPECT_FALSE(s.Fields().ManualConnect);
}

TEST(LinkScenario, ReadWhileTheDeviceIsAwayOnlyResetsTheState)
{
    // With the device unplugged from the start nothing is sent in 2.5 seconds, and Read then
    // leaves the state Disconnected without showing a box.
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
