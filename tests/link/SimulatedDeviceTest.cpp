#include "SimulatedDevice.h"
#include "NamedRows.h"
#include "SimulatorOptions.h"
#include "TestEnvironment.h"
#include "TestPicture.h"
#include "device/DeviceContract.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <regex>
#include <unistd.h>

namespace {
using Bytes = std::vector<uint8_t>;

// Appends the parts in order; Concat({{1},{2,3}}) gives {1,2,3}.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The program's end of the line, reduced to raw reads and writes.
class ProgramEnd {
public:
    // fd_ stays -1 when open fails, which IsOpen reports. Nonblocking reads let ReadWaiting return
    // as soon as the pty is drained.
    explicit ProgramEnd(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~ProgramEnd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }
    // An ASSERT here returns only from Write; the calling test goes on with a fatal failure
    // recorded.
    void Write(const Bytes& bytes)
    {
        ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // Reads in 8192-byte chunks until read returns 0, or -1 once nothing is waiting.
    Bytes ReadWaiting()
    {
        Bytes bytes;
        uint8_t buffer[8192];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + n);
        return bytes;
    }
    // A zero timeout makes poll return at once; the result is true only when POLLHUP is set after
    // the device side closes.
    bool HungUp()
    {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
    }

private:
    int fd_;
};

// A pace of 0 and synchronous delivery let a single Pump deliver a whole reply.
SimulatedDeviceOptions FastOptions()
{
    SimulatedDeviceOptions options;
    options.BytesPerSecond = 0;
    options.SynchronousDelivery = true;
    return options;
}

// Sends a command and gathers the reply up to the given time, reading between
// pumps as the program would.
Bytes Ask(SimulatedDevice& device, ProgramEnd& end, const Bytes& command, int64_t fromMs, int64_t untilMs)
{
    end.Write(command);
    Bytes reply;
    for (int64_t now = fromMs; now <= untilMs; now += 10) {
        for (int round = 0; round < 100; ++round) {
            device.Pump(now);
            const Bytes got = end.ReadWaiting();
            reply.insert(reply.end(), got.begin(), got.end());
            if (got.empty())
                break;
        }
    }
    return reply;
}

// Built once on first call; every later call returns the same bytes.
const Bytes& Picture()
{
    static const Bytes picture = BuiltInTestPicture();
    return picture;
}

// The expected waveform reply is the header "LR", then the first pictureBytes of the picture, then
// "ZE" unless withEnd is false. The full 76800 bytes give a reply of 76804.
Bytes Transfer(size_t pictureBytes, bool withEnd = true)
{
    return Concat({{'L', 'R'},
                   Bytes(Picture().begin(), Picture().begin() + pictureBytes),
                   withEnd ? Bytes{'Z', 'E'} : Bytes{}});
}

// configure edits the options before the device is built; logged is the one line CommandLog must
// hold.
struct ReplyCase {
    std::string name;
    void (*configure)(SimulatedDeviceOptions&);
    Bytes command;
    Bytes expected;
    std::string logged;
    TQ5_ROW_PRINTS_ITS_NAME(ReplyCase)
};

class SimulatedDeviceReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(SimulatedDeviceReply, AnswersTheCommandAsConfigured)
{
    const ReplyCase& c = GetParam();
    SimulatedDeviceOptions options = FastOptions();
    c.configure(options);
    SimulatedDevice device(options);
    ProgramEnd end(device.SlavePath());
    ASSERT_TRUE(end.IsOpen());
    EXPECT_EQ(Ask(device, end, c.command, 0, 2000), c.expected);
    EXPECT_EQ(device.CommandLog(), std::vector<std::string>{c.logged});
}

// Leaves the defaults unchanged.
void AsConfigured(SimulatedDeviceOptions&) {}

// The default information reply is six bytes after "IR". InfoLength 3 cuts it to three, and 8
// repeats it from the start. A stray 'A' gets no reply and is logged as "? 0x41". A stopped
// transfer sends no end marker, while a short one still does.
INSTANTIATE_TEST_SUITE_P(
    Commands, SimulatedDeviceReply,
    ::testing::Values(
        ReplyCase{"Version", AsConfigured, {'V', 0x80}, {'V', 0x80}, "V 0x80"},
        ReplyCase{"OtherVersion",
                  [](SimulatedDeviceOptions& o) { o.VersionByte = 0x81; },
                  {'V', 0x80},
                  {'V', 0x81},
                  "V 0x80"},
        ReplyCase{"ClosingCommand", AsConfigured, {'V', 0x00}, {}, "V 0x00"},
        ReplyCase{"Information", AsConfigured, {'I', 'R'}, {'I', 'R', 'T', 'Q', '5', 1, 2, 0}, "IR"},
        ReplyCase{"ShortInformation",
                  [](SimulatedDeviceOptions& o) { o.InfoLength = 3; },
                  {'I', 'R'},
                  {'I', 'R', 'T', 'Q', '5'},
                  "IR"},
        ReplyCase{"LongInformation",
                  [](SimulatedDeviceOptions& o) { o.InfoLength = 8; },
                  {'I', 'R'},
                  {'I', 'R', 'T', 'Q', '5', 1, 2, 0, 'T', 'Q'},
                  "IR"},
        ReplyCase{
            "NoInformation", [](SimulatedDeviceOptions& o) { o.InfoMissing = true; }, {'I', 'R'}, {}, "IR"},
        ReplyCase{"StrayByte", AsConfigured, {'A'}, {}, "? 0x41"},
        ReplyCase{"Waveform", AsConfigured, {'L', 'R'}, Transfer(76800), "LR"},
        ReplyCase{"GarbageFirst",
                  [](SimulatedDeviceOptions& o) { o.GarbageBeforeHeader = 5; },
                  {'L', 'R'},
                  Concat({{0xFF, 'L', 0x00, 'Z', 'X'}, Transfer(76800)}),
                  "LR"},
        ReplyCase{"StoppedTransfer",
                  [](SimulatedDeviceOptions& o) { o.StoppedTransfer.Bytes = 1000; },
                  {'L', 'R'},
                  Transfer(1000, false),
                  "LR"},
        ReplyCase{"ShortTransfer",
                  [](SimulatedDeviceOptions& o) { o.ShortTransfer.Bytes = 76799; },
                  {'L', 'R'},
                  Transfer(76799),
                  "LR"}),
    RowName());

// Reply byte 102 is picture offset 100 plus the two header bytes. The inserted "ZE" does not end
// the reply: it is still 76804 bytes with the real marker last.
TEST(SimulatedDevice, PutsAnEndMarkerIntoThePictureData)
{
    SimulatedDeviceOptions options = FastOptions();
    options.EndMarkerInsideAt = 100;
    SimulatedDevice device(options);
    ProgramEnd end(device.SlavePath());
    const Bytes reply = Ask(device, end, {'L', 'R'}, 0, 0);
    ASSERT_EQ(reply.size(), 76804u);
    EXPECT_EQ(reply[102], 'Z');
    EXPECT_EQ(reply[103], 'E');
    EXPECT_EQ(Bytes(reply.end() - 2, reply.end()), (Bytes{'Z', 'E'}));
}

// ShortTransfer {100, 2} cuts only the first two transfers to 100 picture bytes (104 reply bytes);
// the third is full, and all three count as started.
TEST(SimulatedDevice, ShortTransfersHitOnlyTheFirstOnes)
{
    SimulatedDeviceOptions options = FastOptions();
    options.ShortTransfer = {100, 2};
    SimulatedDevice device(options);
    ProgramEnd end(device.SlavePath());
    EXPECT_EQ(Ask(device, end, {'L', 'R'}, 0, 0).size(), 104u);
    EXPECT_EQ(Ask(device, end, {'L', 'R'}, 10, 10).size(), 104u);
    EXPECT_EQ(Ask(device, end, {'L', 'R'}, 20, 20).size(), 76804u);
    EXPECT_EQ(device.TransfersStarted(), 3);
}

// The command is first seen at the pump for 1000, so with a 1500 ms delay the reply is due at
// 2500. Nothing comes at 2499, and the full 8 bytes arrive at 2500.
TEST(SimulatedDevice, ALateInformationReplyComesOnlyWhenDue)
{
    SimulatedDeviceOptions options = FastOptions();
    options.InfoDelayMs = 1500;
    SimulatedDevice device(options);
    ProgramEnd end(device.SlavePath());
    end.Write({'I', 'R'});
    device.Pump(1000);
    device.Pump(2499);
    EXPECT_TRUE(end.ReadWaiting().empty());
    EXPECT_EQ(device.NextDueMs(), 2500);
    device.Pump(2500);
    EXPECT_EQ(end.ReadWaiting().size(), 8u);
}

// At 100 ms, bytes 0 through 96 have left (100 * 960 / 1000 = 96), so 97 are read; at 1000 ms,
// 961.
TEST(SimulatedDevice, KeepsThePaceOfTheLine)
{
    SimulatedDeviceOptions options = FastOptions();
    options.BytesPerSecond = DeviceContract::LineBytesPerSecond;
    SimulatedDevice device(options);
    ProgramEnd end(device.SlavePath());
    end.Write({'L', 'R'});
    size_t total = 0;
    // Byte k leaves k / 960 s after the command arrived.
    for (const auto& [now, expected] :
         std::vector<std::pair<int64_t, size_t>>{{0, 1}, {100, 97}, {1000, 961}}) {
        device.Pump(now);
        total += end.ReadWaiting().size();
        EXPECT_EQ(total, expected) << now;
    }
}

// A long run switches between full speed and the line's pace. Bytes sent at
// full speed left at once: the first paced reply after them finds the line
// idle instead of waiting for them to trickle out as if at 9600 baud.
TEST(SimulatedDevice, AtTheLinePaceAfterFullSpeedTheNextReplyStartsAtOnce)
{
    SimulatedDeviceOptions options = FastOptions();
    options.ShortTransfer.Bytes = 1000; // a reply the line takes without blocking
    SimulatedDevice device(options);
    ProgramEnd end(device.SlavePath());
    for (int64_t now : {0, 10, 20})
        ASSERT_EQ(Ask(device, end, {'L', 'R'}, now, now).size(), 1004u);

    SimulatedDeviceOptions paced = FastOptions();
    paced.BytesPerSecond = DeviceContract::LineBytesPerSecond;
    device.SetOptions(paced);
    // The version reply must arrive by 40 ms, which it could not do if the 3012 earlier bytes were
    // still being paced out at 960 per second.
    EXPECT_EQ(Ask(device, end, {'V', 0x80}, 30, 40), (Bytes{'V', 0x80}));
    // And the line keeps its pace from there: one byte at once, the next after 1/960 s.
    end.Write({'L', 'R'});
    device.Pump(1000);
    EXPECT_EQ(end.ReadWaiting().size(), 1u);
    // The second byte is due 1000/960 ms after 1000, and 1002 is the first whole millisecond after
    // that.
    EXPECT_EQ(device.NextDueMs(), 1002);
}

// Disconnect clears SlavePath and hangs up the old end; Reconnect gives a new path that answers at
// once.
TEST(SimulatedDevice, UnplugHangsUpAndReplugGivesAFreshLine)
{
    SimulatedDevice device(FastOptions());
    const std::string first = device.SlavePath();
    ProgramEnd end(first);
    device.Disconnect();
    EXPECT_FALSE(device.IsConnected());
    EXPECT_TRUE(device.SlavePath().empty());
    EXPECT_TRUE(end.HungUp());

    ASSERT_TRUE(device.Reconnect());
    ProgramEnd again(device.SlavePath());
    ASSERT_TRUE(again.IsOpen());
    EXPECT_EQ(Ask(device, again, {'V', 0x80}, 0, 0), (Bytes{'V', 0x80}));
}

TEST(SimulatedDevice, LogsEachCommandWithItsTime)
{
    SimulatedDeviceOptions options = FastOptions();
    options.LogPath = TestEnvironment::NewFolder("log").toStdString() + "/sim.log";
    {
        SimulatedDevice device(options);
        ProgramEnd end(device.SlavePath());
        // Three commands in one write must give three log lines, each stamped HH:MM:SS.mmm; only
        // the first and last are checked.
        Ask(device, end, {'V', 0x80, 'I', 'R', 'V', 0x00}, 0, 0);
    }
    std::ifstream log(options.LogPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const std::regex stamp(R"(\d\d:\d\d:\d\d\.\d\d\d (.*))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, stamp)) << lines[0];
    EXPECT_EQ(m[1], "V 0x80");
    ASSERT_TRUE(std::regex_match(lines[2], m, stamp)) << lines[2];
    EXPECT_EQ(m[1], "V 0x00");
}

// More than half the pixels must be 0. The baseline is the first row whose pixels all equal column
// 0's nonzero value; it must be below row 0, and every column needs a 255 above it. The last check
// shows the picture is built the same way each time.
TEST(TestPicture, IsADopplerSpectrumOnTheDarkBackground)
{
    const Bytes& picture = Picture();
    ASSERT_EQ(picture.size(), size_t(DeviceContract::PictureBytes));
    const auto at = [&](int x, int y) { return picture[size_t(y * DeviceContract::PictureWidth + x)]; };
    const size_t background = size_t(std::count(picture.begin(), picture.end(), 0));
    EXPECT_GT(background, picture.size() / 2);
    // A baseline across the whole width and a bright envelope in every column.
    int baseline = -1;
    for (int y = 0; y < DeviceContract::PictureHeight && baseline < 0; ++y) {
        bool same = true;
        for (int x = 1; x < DeviceContract::PictureWidth; ++x)
            same = same && at(x, y) == at(0, y) && at(0, y) != 0;
        if (same)
            baseline = y;
    }
    ASSERT_GT(baseline, 0);
    for (int x = 0; x < DeviceContract::PictureWidth; ++x) {
        bool envelope = false;
        for (int y = 0; y < baseline; ++y)
            envelope = envelope || at(x, y) == 255;
        EXPECT_TRUE(envelope) << x;
    }
    EXPECT_EQ(BuiltInTestPicture(), picture);
}

// Writes each byte as two hex digits, high nibble first (0xA7 becomes "a7", or "A7" if upper),
// ends every row with CR LF, and appends end after the last row.
std::string RecordingText(const Bytes& picture, bool upper, const std::string& end)
{
    std::string text;
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int row = 0; row < DeviceContract::PictureHeight; ++row) {
        for (int col = 0; col < DeviceContract::PictureWidth; ++col) {
            const uint8_t b = picture[size_t(row * DeviceContract::PictureWidth + col)];
            text += digits[b >> 4];
            text += digits[b & 15];
        }
        text += "\r\n";
    }
    return text + end;
}

// Lower case with "ZE\n" after the last row.
std::string GoodRecording()
{
    return RecordingText(Picture(), false, "ZE\n");
}

struct RecordingCase {
    std::string name;
    std::string (*text)();
    TQ5_ROW_PRINTS_ITS_NAME(RecordingCase)
};

class RecordingFileRead : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingFileRead, GivesThePicture)
{
    Bytes read;
    std::string error;
    EXPECT_TRUE(ParseRecording(GetParam().text(), read, error)) << error;
    EXPECT_EQ(read, Picture());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecordingFileRead,
    ::testing::Values(RecordingCase{"AsTheProgramWritesIt", GoodRecording},
                      RecordingCase{"UpperCaseWithoutEnd", [] { return RecordingText(Picture(), true, ""); }},
                      RecordingCase{"EndWithoutLineBreak",
                                    [] { return RecordingText(Picture(), false, "ZE"); }}),
    RowName());

class RecordingFileRefused : public ::testing::TestWithParam<RecordingCase> {};

// A refused text must leave read empty and give a reason.
TEST_P(RecordingFileRefused, GivesNothingAndSaysWhy)
{
    Bytes read;
    std::string error;
    EXPECT_FALSE(ParseRecording(GetParam().text(), read, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(read.empty());
}

// 640 digits means 320 pixels per row at two digits each.
constexpr size_t RecordingLineLength = 642; // 640 digits and CR LF

// The cases drop the whole first row, put 'g' among the digits, drop the last digit of row one
// (index 639), add text after "ZE", or pass three NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordingFileRefused,
    ::testing::Values(RecordingCase{"Empty", [] { return std::string(); }},
                      RecordingCase{"OneLineShort",
                                    [] { return GoodRecording().substr(RecordingLineLength); }},
                      RecordingCase{"NotHexadecimal",
                                    [] {
                                        std::string text = GoodRecording();
                                        text[10] = 'g';
                                        return text;
                                    }},
                      RecordingCase{"LineOneDigitShort", [] { return GoodRecording().erase(639, 1); }},
                      RecordingCase{"TextAfterTheEnd", [] { return GoodRecording() + "more\n"; }},
                      RecordingCase{"Binary", [] { return std::string("\0\0\0", 3); }}),
    RowName());

TEST(RecordingFile, AMissingFileIsRefused)
{
    Bytes read;
    std::string error;
    EXPECT_FALSE(LoadRecordingFile("/nonexistent/recording.txt", read, error));
    EXPECT_FALSE(error.empty());
}

// "76799:2" is read as bytes then transfers, while "--stop-after 500" sets bytes and leaves
// Transfers at 0. "--full-speed" gives a pace of 0, an empty serial is accepted, and the tree
// "/tmp/x" becomes the sysfs root "/tmp/x/sys". LogToStderr is expected true after this list.
TEST(SimulatorOptions, ReadsEveryFault)
{
    SimulatorOptions options;
    std::string error;
    ASSERT_TRUE(ParseSimulatorOptions({"--tree",
                                       "/tmp/x",
                                       "--short-transfer",
                                       "76799:2",
                                       "--stop-after",
                                       "500",
                                       "--version-byte",
                                       "0x81",
                                       "--info-delay",
                                       "1500",
                                       "--garbage",
                                       "7",
                                       "--ze-inside",
                                       "100",
                                       "--full-speed",
                                       "--description",
                                       "Other",
                                       "--serial",
                                       "",
                                       "--unplug-after",
                                       "300"},
                                      options, error))
        << error;
    EXPECT_EQ(options.SysfsRoot, "/tmp/x/sys");
    EXPECT_EQ(options.Device.ShortTransfer.Bytes, 76799);
    EXPECT_EQ(options.Device.ShortTransfer.Transfers, 2);
    EXPECT_EQ(options.Device.StoppedTransfer.Bytes, 500);
    EXPECT_EQ(options.Device.StoppedTransfer.Transfers, 0);
    EXPECT_EQ(options.Device.VersionByte, 0x81);
    EXPECT_EQ(options.Device.InfoDelayMs, 1500);
    EXPECT_EQ(options.Device.GarbageBeforeHeader, 7);
    EXPECT_EQ(options.Device.EndMarkerInsideAt, 100);
    EXPECT_EQ(options.Device.BytesPerSecond, 0);
    EXPECT_EQ(options.Port.Product, "Other");
    EXPECT_TRUE(options.Port.Serial.empty());
    EXPECT_EQ(options.UnplugAfterMs, 300);
    EXPECT_TRUE(options.Device.LogToStderr);
}

struct RefusedOptionsCase {
    std::string name;
    std::vector<std::string> arguments;
    TQ5_ROW_PRINTS_ITS_NAME(RefusedOptionsCase)
};

class SimulatorOptionsRefused : public ::testing::TestWithParam<RefusedOptionsCase> {};

TEST_P(SimulatorOptionsRefused, WithAReason)
{
    SimulatorOptions rejected;
    std::string error;
    EXPECT_FALSE(ParseSimulatorOptions(GetParam().arguments, rejected, error));
    EXPECT_FALSE(error.empty());
}

// Every row but NoTree passes "--tree", so each failure comes from the one bad item: a version
// byte above 255, three numbers or a negative count, a tty path leaving /dev, an unknown option, a
// missing picture file, or a stray argument.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, SimulatorOptionsRefused,
    ::testing::Values(RefusedOptionsCase{"NoTree", {}},
                      RefusedOptionsCase{"VersionByteTooLarge",
                                         {"--tree", "/tmp/x", "--version-byte", "256"}},
                      RefusedOptionsCase{"ThreeNumbers", {"--tree", "/tmp/x", "--short-transfer", "1:2:3"}},
                      RefusedOptionsCase{"NegativeBytes", {"--tree", "/tmp/x", "--short-transfer", "-1"}},
                      RefusedOptionsCase{"TtyOutsideDev", {"--tree", "/tmp/x", "--tty", "../etc"}},
                      RefusedOptionsCase{"UnknownOption", {"--tree", "/tmp/x", "--bogus"}},
                      RefusedOptionsCase{"MissingPicture", {"--tree", "/tmp/x", "--picture", "/nonexistent"}},
                      RefusedOptionsCase{"StrayArgument", {"--tree", "/tmp/x", "extra"}}),
    RowName());
} // namespace
