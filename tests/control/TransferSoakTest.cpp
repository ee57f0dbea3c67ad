// A long run of one program against one device that misbehaves in a new way
// on most transfers: the real main window and device link, the simulated
// device on a real pseudo-terminal, on virtual time. Every transfer starts
// with the Read button; what it should end in depends on its fault, and the
// next one starts from there. The faults and their details come from a
// seeded generator: the seed is printed, and TQ5_SOAK_SEED=<seed> runs the
// same transfers again.
#include "DeviceFaults.h"
#include "LinkScenario.h"
#include "TestPicture.h"
#include "device/DeviceContract.h"
#include "image/WaveformImage.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int Transfers = 100;
// Each fault at least this often, whatever the generator draws.
constexpr int EachFaultAtLeast = 4;
// One transfer in this many runs at the line's own pace, 9600 baud, where
// bytes trickle in a few a tick instead of a ring's worth.
constexpr int OneAtLinePaceIn = 6;
// Virtual time after which a transfer counts as hung even inside a handler
// that never returns to the test: five reads at the line's pace fit.
constexpr int64_t HangMs = 1000000;
// What a read may take besides the bytes on the line: the handshake, the
// pauses around the read and the quiet time that ends it.
constexpr int64_t ReadOverheadMs = 15000;

const QString PrintQuestion = QStringLiteral("Printing waveform?");
const QString NotSupportedText = QStringLiteral("This Doppler not supported.");

class Soak;
struct Transfer;

// The faults a transfer may have: the name, how the device's misbehaviour
// and its details are drawn (with the edges of each range among the draws),
// and what the transfer must end in. The table is FaultKinds, after Soak.
struct FaultKind {
    const char* name;
    void (*draw)(Transfer&, std::mt19937&);
    void (Soak::*end)(const Transfer&);
};

// One transfer of the run and how its device misbehaves.
struct Transfer {
    int number = 0;
    const FaultKind* kind = nullptr;
    std::string detail; // the drawn details: the simulator's options that play them
    SimulatedDeviceOptions device;
    bool atLinePace = false;  // else as fast as the program reads
    int unplugAfterBytes = 0; // UnplugMidTransfer: picture bytes parsed when the plug comes out
    int awayMs = 0;           // UnplugMidTransfer: how long the device stays away

    // Time on the line for this many bytes.
    int64_t LineMs(int64_t bytes) const
    {
        return atLinePace ? bytes * 1000 / DeviceContract::LineBytesPerSecond : 0;
    }
    // What one read of the recording may take.
    int64_t ReadMs() const
    {
        return ReadOverheadMs +
               LineMs(DeviceContract::PictureBytes + std::max(0, device.GarbageBeforeHeader) + 4);
    }

    std::string Describe() const;
};

int Between(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A number from the range, or now and then one of the range's edges.
int EdgeOr(std::mt19937& random, std::initializer_list<int> edges, int low, int high)
{
    if (Between(random, 0, 3) == 0)
        return *(edges.begin() + Between(random, 0, static_cast<int>(edges.size()) - 1));
    return Between(random, low, high);
}

template <typename T> std::string Text(const T& value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

uint32_t SoakSeed()
{
    if (const char* given = std::getenv("TQ5_SOAK_SEED"))
        return static_cast<uint32_t>(std::strtoul(given, nullptr, 0));
    return std::random_device{}();
}

// The ring's own bookkeeping agrees with itself and with its capacity;
// empty when it does.
std::string RingFault(const char* name, const ByteRing& ring, int32_t capacity)
{
    std::ostringstream fault;
    if (ring.Capacity() != capacity)
        fault << name << " capacity " << ring.Capacity() << " instead of " << capacity << "; ";
    if (ring.Count() < 0 || ring.Count() > ring.Capacity() || ring.Free() != ring.Capacity() - ring.Count())
        fault << name << " holds " << ring.Count() << " with " << ring.Free() << " free; ";
    if (ring.Head() < 0 || ring.Head() >= ring.Capacity() || ring.Tail() < 0 ||
        ring.Tail() >= ring.Capacity() || (ring.Head() + ring.Count()) % ring.Capacity() != ring.Tail())
        fault << name << " head " << ring.Head() << ", tail " << ring.Tail() << ", count " << ring.Count()
              << "; ";
    return fault.str();
}

// The waveform image the device's picture gives when its first rows arrived.
QImage ExpectedPlot(const std::vector<uint8_t>& picture, int rows, int dotSize)
{
    QImage image;
    ClearWaveformImage(image, dotSize);
    PixelRow row{};
    for (int r = 0; r < rows; ++r) {
        std::copy_n(picture.begin() + r * kPictureColumns, kPictureColumns, row.begin());
        PlotPixelRow(image, row, dotSize, false, 0, r * dotSize);
    }
    return image;
}

// The first image row where the two differ; -1 when they are alike.
int FirstRowUnlike(const QImage& image, const QImage& expected)
{
    if (image.size() != expected.size())
        return 0;
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return y;
    return -1;
}

class Soak {
public:
    Soak() : dotSize((s.main->WaveformImage().width() - 4) / kPictureColumns)
    {
        const std::function<void()> step = s.clock.onStep;
        s.clock.onStep = [this, step] {
            step();
            CheckInvariants();
        };
    }

    // The program starts, connects and reads the device once by itself.
    void StartUp()
    {
        current = "start-up";
        hangAt = s.clock.NowMs() + HangMs;
        ASSERT_TRUE(s.RunUntil([&] { return Questions() == 1; })) << "the first automatic read";
        ExpectDrawnWhole(BuiltInTestPicture());
        ExpectAnsweredAndReady();
        expectedQuestions = 1;
    }

    void Run(const Transfer& t)
    {
        SCOPED_TRACE(t.Describe());
        current = t.Describe();
        hangAt = s.clock.NowMs() + HangMs;
        startedAtMs = s.clock.NowMs();
        imageBefore = s.main->WaveformImage().copy();
        readsBefore = s.CountOf("LR");
        informationBefore = s.CountOf("IR");
        versionsBefore = s.CountOf("V 0x80");

        SetDevice(t);
        if (!Click("ButtonRead"))
            return;
        (this->*t.kind->end)(t);
        if (::testing::Test::HasFailure())
            return;
        SetDevice({});
        ReadyForTheNext();
        ASSERT_TRUE(violation.empty()) << violation;
        virtualMs[t.kind] += s.clock.NowMs() - startedAtMs;
    }

    // Everything the whole run showed, against what its faults should have shown.
    void ExpectTotals(const std::vector<Transfer>& transfers)
    {
        int notSupported = 0;
        for (const Transfer& t : transfers)
            notSupported += t.kind->end == &Soak::NotSupportedOnce;
        EXPECT_EQ(s.boxes.CountOf(NotSupportedText), notSupported);
        EXPECT_EQ(Questions(), expectedQuestions);
        EXPECT_EQ(static_cast<int>(s.boxes.boxes.size()), notSupported + expectedQuestions)
            << "no other box: " << s.boxes.Texts().join(" | ").toStdString();
        for (const std::string& command : s.Commands())
            EXPECT_TRUE(command == "V 0x80" || command == "IR" || command == "LR")
                << "the program sent \"" << command << "\"";
    }

    std::map<const FaultKind*, int64_t> virtualMs;
    int64_t Now() { return s.clock.NowMs(); }

    // What a transfer must end in, by its fault.

    // A recording that arrives complete, after the short reads the device
    // was told to give first.
    void Whole(const Transfer& t)
    {
        const int reads = 1 + (t.device.ShortTransfer.Bytes >= 0 ? t.device.ShortTransfer.Transfers : 0);
        if (!Until([&] { return Questions() == expectedQuestions + 1; }, t.ReadMs() * reads,
                   "print question"))
            return;
        ++expectedQuestions;
        EXPECT_EQ(s.CountOf("LR") - readsBefore, reads);
        std::vector<uint8_t> picture = BuiltInTestPicture();
        if (t.device.EndMarkerInsideAt >= 0) {
            picture[static_cast<size_t>(t.device.EndMarkerInsideAt)] = DeviceContract::EndMarker[0];
            picture[static_cast<size_t>(t.device.EndMarkerInsideAt) + 1] = DeviceContract::EndMarker[1];
        }
        ExpectDrawnWhole(picture);
        ExpectAnsweredAndReady();
        EXPECT_EQ(NotSupportedBoxes(), expectedNotSupported);
    }

    // Four re-reads, then whatever the fifth brought is drawn and offered.
    void ShortEveryTime(const Transfer& t)
    {
        if (!Until([&] { return Questions() == expectedQuestions + 1; }, t.ReadMs() * 5, "print question"))
            return;
        ++expectedQuestions;
        EXPECT_EQ(s.CountOf("LR") - readsBefore, 5);
        const int bytes = t.device.ShortTransfer.Bytes;
        const int rows = bytes / kPictureColumns;
        EXPECT_EQ(s.Fields().RecordingByteCount, bytes);
        ExpectLines(rows);
        ExpectImage(ExpectedPlot(BuiltInTestPicture(), rows, dotSize));
        ExpectAnsweredAndReady();
    }

    // The handshake stops at the version without a word; Read and Clear go grey.
    void OtherVersion(const Transfer&)
    {
        if (!Until([&] { return s.CountOf("V 0x80") > versionsBefore && s.Fields().PendingCommand == 0; },
                   5000, "version reply"))
            return;
        Settle();
        EXPECT_EQ(s.Fields().LinkState, VersionRequested);
        EXPECT_EQ(s.CountOf("IR"), informationBefore) << "the information request is never sent";
        EXPECT_EQ(s.CountOf("LR"), readsBefore);
        EXPECT_FALSE(Enabled("ButtonRead"));
        EXPECT_FALSE(Enabled("ButtonClear"));
        ExpectNothingShownOrOffered();
    }

    // One "This Doppler not supported." for the connection, and no read.
    void NotSupportedOnce(const Transfer&)
    {
        if (!Until([&] { return NotSupportedBoxes() == expectedNotSupported + 1; }, 10000,
                   "not-supported box"))
            return;
        ++expectedNotSupported;
        Settle();
        EXPECT_EQ(NotSupportedBoxes(), expectedNotSupported) << "once per connection";
        EXPECT_EQ(s.Fields().LinkState, LinkStateValue::NotSupported);
        EXPECT_EQ(s.CountOf("LR"), readsBefore);
        ExpectNothingShownOrOffered();
    }

    // A transfer without its end waits for good with the wait box up; the
    // user's way out (Reset) ends it without drawing or offering anything.
    void Stopped(const Transfer& t)
    {
        const int parsed = t.device.StoppedTransfer.Bytes - 2;
        const auto stopped = [&] {
            return s.Fields().RecordingByteCount == parsed && s.Fields().TransferActive && DeviceIdle();
        };
        if (!Until(stopped, t.ReadMs(), "stopped transfer"))
            return;
        s.Run(5000);
        EXPECT_EQ(s.Fields().PendingCommand, DeviceContract::WaveformRead.first);
        EXPECT_EQ(s.Fields().RxRing.Count(), 2) << "the last two bytes wait for an end marker";
        EXPECT_EQ(s.Fields().RecordingByteCount, parsed);
        EXPECT_TRUE(s.wait.isVisible()) << "only a drawing or the end of the read closes the wait box";
        EXPECT_TRUE(s.Fields().AutoReadStarted);
        EXPECT_FALSE(Enabled("ButtonRead"));
        EXPECT_EQ(Questions(), expectedQuestions);

        SetDevice({});
        if (!Click("ButtonUSBReset"))
            return;
        if (!Until([&] { return s.Fields().LinkState == Ready && Enabled("ButtonRead"); }, 10000,
                   "handshake after Reset"))
            return;
        s.Run(2000);
        EXPECT_EQ(s.CountOf("LR"), readsBefore + 1) << "Reset reads nothing";
        ExpectNothingShownOrOffered();
    }

    // The read ends when the port goes; the device's return reads the
    // recording by itself, whole.
    void UnplugMidTransfer(const Transfer& t)
    {
        if (!Until(
                [&] {
                    return s.CountOf("LR") > readsBefore && s.Fields().TransferActive &&
                           s.Fields().RecordingByteCount >= t.unplugAfterBytes;
                },
                ReadOverheadMs + t.LineMs(t.unplugAfterBytes), "transfer under way"))
            return;
        ASSERT_LT(s.Fields().RecordingByteCount, DeviceContract::PictureBytes) << "the transfer ended first";
        s.Unplug();
        if (!Until([&] { return !s.Link().PortOpen() && !s.wait.isVisible(); }, 3000, "end of the cut read"))
            return;
        EXPECT_EQ(s.Fields().LinkState, Disconnected);
        EXPECT_FALSE(Enabled("ButtonRead"));
        ExpectNothingShownOrOffered();
        s.Run(t.awayMs);
        ExpectNothingShownOrOffered();

        s.Replug();
        if (!Until([&] { return Questions() == expectedQuestions + 1; }, t.ReadMs(),
                   "print question after the replug"))
            return;
        ++expectedQuestions;
        EXPECT_EQ(s.CountOf("LR") - readsBefore, 2);
        ExpectDrawnWhole(BuiltInTestPicture());
        ExpectAnsweredAndReady();
    }

private:
    int Questions() const { return s.boxes.CountOf(PrintQuestion); }
    int NotSupportedBoxes() const { return s.boxes.CountOf(NotSupportedText); }
    bool Enabled(const char* button) const { return s.main->findChild<QPushButton*>(button)->isEnabled(); }
    bool DeviceIdle() const { return s.device->NextDueMs() < 0; }

    // The fault from the next reply on; at the line's pace the device
    // writes its bytes as the line would carry them.
    void SetDevice(const Transfer& t)
    {
        if (!t.atLinePace) {
            s.SetDeviceOptions(t.device);
            return;
        }
        SimulatedDeviceOptions paced = t.device;
        paced.BytesPerSecond = DeviceContract::LineBytesPerSecond;
        paced.SynchronousDelivery = true;
        s.device->SetOptions(paced);
    }

    // A click as the user's: only an enabled button does anything.
    [[nodiscard]] bool Click(const char* button)
    {
        if (!Enabled(button)) {
            ADD_FAILURE() << current << ": " << button << " is disabled";
            return false;
        }
        s.main->findChild<QPushButton*>(button)->click();
        return true;
    }

    // Runs until the condition holds; fails naming the transfer when it does
    // not within maxMs of virtual time.
    [[nodiscard]] bool Until(const std::function<bool()>& done, int64_t maxMs, const char* what)
    {
        if (s.RunUntil(done, maxMs))
            return true;
        ADD_FAILURE() << current << ": no " << what << " within " << maxMs / 1000.0
                      << " s of virtual time; link state " << s.Fields().LinkState << ", pending '"
                      << char(s.Fields().PendingCommand ? s.Fields().PendingCommand : '0') << "', "
                      << s.Fields().RecordingByteCount << " bytes, commands " << s.Commands().size()
                      << "; at " << s.clock.NowMs() << " ms, the device's next byte due at "
                      << s.device->NextDueMs() << " ms";
        return false;
    }

    // Lets the fault's last bytes arrive, then some quiet time: what the
    // transfer ended in must stay.
    void Settle()
    {
        if (!Until([&] { return DeviceIdle(); }, 10000, "end of the device's replies"))
            return;
        s.Run(2000);
    }

    // Where a fault left the link unable to read, the user presses Reset.
    void ReadyForTheNext()
    {
        if (s.Fields().LinkState == VersionRequested) {
            if (!Click("ButtonUSBReset"))
                return;
            if (!Until([&] { return s.Fields().LinkState == Ready && Enabled("ButtonRead"); }, 10000,
                       "handshake after Reset"))
                return;
        }
        ASSERT_TRUE(Enabled("ButtonRead")) << "the next transfer cannot start";
        EXPECT_FALSE(s.wait.isVisible());
        EXPECT_FALSE(s.Fields().AutoReadStarted);
    }

    void ExpectLines(int rows)
    {
        const QStringList lines = s.ResultLines();
        ASSERT_EQ(lines.size(), rows + 1) << "lines of the recording and ZE";
        static const QRegularExpression row(QStringLiteral("^[0-9a-f]{640}$"));
        for (int i = 0; i < rows; ++i)
            ASSERT_TRUE(row.match(lines[i]).hasMatch()) << "line " << i;
        EXPECT_EQ(lines.last(), QString("ZE"));
    }

    void ExpectImage(const QImage& expected)
    {
        const int row = FirstRowUnlike(s.main->WaveformImage(), expected);
        EXPECT_EQ(row, -1) << "the drawn image differs from the device's picture from image row " << row;
    }

    void ExpectDrawnWhole(const std::vector<uint8_t>& picture)
    {
        EXPECT_EQ(s.Fields().RecordingByteCount, DeviceContract::PictureBytes);
        ExpectLines(kPictureRows);
        ExpectImage(ExpectedPlot(picture, kPictureRows, dotSize));
    }

    void ExpectAnsweredAndReady()
    {
        EXPECT_EQ(s.Fields().LinkState, Ready);
        EXPECT_TRUE(Enabled("ButtonRead"));
        EXPECT_TRUE(Enabled("ButtonClear"));
        EXPECT_FALSE(s.wait.isVisible()) << "the wait box closes once the recording is drawn";
        EXPECT_FALSE(s.Fields().AutoReadStarted) << "the answered question allows the next automatic read";
        EXPECT_EQ(s.Fields().ReadRetries, 0);
    }

    // A transfer that did not complete: no question, no wait box left
    // behind, its partial lines neither kept nor drawn.
    void ExpectNothingShownOrOffered()
    {
        EXPECT_EQ(Questions(), expectedQuestions);
        EXPECT_EQ(NotSupportedBoxes(), expectedNotSupported);
        EXPECT_FALSE(s.wait.isVisible());
        EXPECT_FALSE(s.Fields().AutoReadStarted);
        EXPECT_EQ(FirstRowUnlike(s.main->WaveformImage(), imageBefore), -1) << "the image changed";
    }

    // Runs after every 10 virtual milliseconds, also deep inside the
    // program's own waits.
    void CheckInvariants()
    {
        if (!s.main)
            return; // the program has ended
        const LinkFields& f = s.Fields();
        std::string fault = RingFault("receive ring", f.RxRing, LinkFields::RxCapacity) +
                            RingFault("send queue", f.TxQueue, LinkFields::TxCapacity);
        if (f.TxQueue.Count() % 2 != 0)
            fault += "send queue holds half a command; ";
        if (f.HexLineBytes < 0 || f.HexLineBytes >= kPictureColumns ||
            f.HexLine.size() != 2 * static_cast<size_t>(f.HexLineBytes))
            fault += "line being assembled: " + std::to_string(f.HexLineBytes) + " bytes, " +
                     std::to_string(f.HexLine.size()) + " digits; ";
        if (f.RecordingByteCount < 0 || f.RecordingByteCount > DeviceContract::PictureBytes)
            fault += "recording of " + std::to_string(f.RecordingByteCount) + " bytes; ";
        // The recording, its end, the device's information and one search's log.
        if (s.ResultLines().size() > kPictureRows + 10)
            fault += "the result list grew to " + std::to_string(s.ResultLines().size()) + " lines; ";
        if (!fault.empty() && violation.empty())
            violation = current + " at " + std::to_string(s.clock.NowMs()) + " ms: " + fault;
        if (s.clock.NowMs() > hangAt) {
            // A handler that never returns keeps the test from ever looking
            // again; this is the only place that still runs.
            std::fprintf(stderr, "%s: hung, still running after %lld s of virtual time\n", current.c_str(),
                         static_cast<long long>(HangMs / 1000));
            std::abort();
        }
    }

    LinkScenario s;
    const int dotSize;
    std::string current;
    std::string violation;
    int64_t hangAt = HangMs;
    int64_t startedAtMs = 0;
    QImage imageBefore;
    int readsBefore = 0;
    int informationBefore = 0;
    int versionsBefore = 0;
    int expectedQuestions = 0;
    int expectedNotSupported = 0;
};

// Sets a fault of the device as the simulator's option of that name does,
// and notes the option: the description then says how to play it again.
void Play(Transfer& t, std::string_view option, const std::string& value = {})
{
    EXPECT_TRUE(SetDeviceFault(option, value, t.device)) << "--" << option << " " << value;
    t.detail +=
        (t.detail.empty() ? ": --" : " --") + std::string(option) + (value.empty() ? "" : " " + value);
}

// The picture bytes of a short transfer: a whole row, part of one, none, or
// one byte short of the picture.
int ShortTransferBytes(std::mt19937& random)
{
    return EdgeOr(random, {0, 1, 319, 320, DeviceContract::PictureBytes - 1}, 0,
                  DeviceContract::PictureBytes - 1);
}

// The fault kinds, each drawn at least EachFaultAtLeast times a run.
const FaultKind FaultKinds[] = {
    {"clean", [](Transfer&, std::mt19937&) {}, &Soak::Whole},
    {"other version",
     [](Transfer& t, std::mt19937& random) {
         const int byte = Between(random, 0, 254);
         std::ostringstream hex;
         hex << "0x" << std::hex << (byte >= DeviceContract::SupportedVersion ? byte + 1 : byte);
         Play(t, "version-byte", hex.str());
     },
     &Soak::OtherVersion},
    {"late information",
     [](Transfer& t, std::mt19937& random) { Play(t, "info-delay", Text(Between(random, 1500, 4000))); },
     &Soak::NotSupportedOnce},
    {"missing information", [](Transfer& t, std::mt19937&) { Play(t, "no-info"); }, &Soak::NotSupportedOnce},
    {"short, then whole",
     [](Transfer& t, std::mt19937& random) {
         const int bytes = ShortTransferBytes(random);
         Play(t, "short-transfer", Text(bytes) + ":" + Text(Between(random, 1, 4)));
     },
     &Soak::Whole},
    {"short every time",
     [](Transfer& t, std::mt19937& random) { Play(t, "short-transfer", Text(ShortTransferBytes(random))); },
     &Soak::ShortEveryTime},
    {"garbage before LR",
     [](Transfer& t, std::mt19937& random) {
         // Beyond the receive ring's 2000 bytes now and then.
         Play(t, "garbage", Text(EdgeOr(random, {1, 2, 1999, 2000, 2001}, 1, 5000)));
     },
     &Soak::Whole},
    {"ZE inside the data",
     [](Transfer& t, std::mt19937& random) {
         Play(t, "ze-inside",
              Text(EdgeOr(random, {0, 318, 319, 320, DeviceContract::PictureBytes - 2}, 0,
                          DeviceContract::PictureBytes - 2)));
     },
     &Soak::Whole},
    {"stopped transfer",
     [](Transfer& t, std::mt19937& random) {
         Play(t, "stop-after",
              Text(EdgeOr(random, {2, 3, 320, 322, DeviceContract::PictureBytes}, 2,
                          DeviceContract::PictureBytes)));
     },
     &Soak::Stopped},
    {"unplug mid-transfer",
     [](Transfer& t, std::mt19937& random) {
         // The test pulls the plug itself, far enough from the end that the
         // transfer cannot finish first: the program parses at most a ring of
         // 2000 bytes a tick.
         t.unplugAfterBytes = EdgeOr(random, {1, 320}, 1, 70000);
         t.awayMs = Between(random, 200, 5000);
         t.detail = " after " + Text(t.unplugAfterBytes) + " bytes, away " + Text(t.awayMs) + " ms";
     },
     &Soak::UnplugMidTransfer},
};

std::string Transfer::Describe() const
{
    return "transfer " + Text(number) + " of " + Text(Transfers) + " (" + kind->name + detail +
           (atLinePace ? ", at 9600 baud)" : ")");
}

std::vector<Transfer> DrawTransfers(std::mt19937& random)
{
    constexpr int kinds = static_cast<int>(std::size(FaultKinds));
    std::vector<int> faults;
    for (int kind = 0; kind < kinds; ++kind)
        faults.insert(faults.end(), EachFaultAtLeast, kind);
    while (static_cast<int>(faults.size()) < Transfers)
        faults.push_back(Between(random, 0, kinds - 1));
    std::shuffle(faults.begin(), faults.end(), random);
    std::vector<Transfer> transfers;
    for (int kind : faults) {
        Transfer t;
        t.kind = &FaultKinds[kind];
        t.atLinePace = Between(random, 1, OneAtLinePaceIn) == 1;
        t.kind->draw(t, random);
        t.number = static_cast<int>(transfers.size()) + 1;
        transfers.push_back(t);
    }
    return transfers;
}

TEST(TransferSoak, HundredFaultyTransfersEachEndAsTheirFaultShould)
{
    const uint32_t seed = SoakSeed();
    std::printf("transfer soak: seed %u (TQ5_SOAK_SEED=%u repeats this run)\n", seed, seed);
    std::fflush(stdout); // whatever becomes of the run
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    const std::vector<Transfer> transfers = DrawTransfers(random);

    QElapsedTimer wall;
    wall.start();
    Soak soak;
    soak.StartUp();
    ASSERT_FALSE(::testing::Test::HasFailure());
    int done = 0;
    for (const Transfer& t : transfers) {
        soak.Run(t);
        if (::testing::Test::HasFailure())
            break; // the next transfers would start from a state nobody meant
        ++done;
    }
    if (done == Transfers)
        soak.ExpectTotals(transfers);

    std::map<const FaultKind*, int> count, paced;
    for (int i = 0; i < done; ++i) {
        ++count[transfers[static_cast<size_t>(i)].kind];
        paced[transfers[static_cast<size_t>(i)].kind] += transfers[static_cast<size_t>(i)].atLinePace;
    }
    std::printf("transfer soak: %d of %d transfers done in %.1f s of virtual time, %.2f s wall time\n", done,
                Transfers, static_cast<double>(soak.Now()) / 1000.0,
                static_cast<double>(wall.elapsed()) / 1000.0);
    for (const FaultKind& kind : FaultKinds)
        if (const int n = count[&kind])
            std::printf("  %-20s %3d, %d of them at 9600 baud (%.1f s virtual each)\n", kind.name, n,
                        paced[&kind], static_cast<double>(soak.virtualMs[&kind]) / 1000.0 / n);
}

} // namespace
