// The wait box tells how far a read has come and how long the rest takes at
// the line's pace, on virtual time.
#include "control/ReadProgress.h"
#include "LinkScenario.h"
#include "NamedRows.h"
#include "shell/TrayIcon.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct FigureCase {
    std::string name;
    int32_t bytesTaken; // picture bytes the program has taken when the device stops sending
    const char* shown;
    TQ5_ROW_PRINTS_ITS_NAME(FigureCase)
};

class ReadProgressFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(ReadProgressFigures, WaitBoxShowsWholeRowsAndTheSecondsTheRestTakes)
{
    SimulatedDeviceOptions options;
    // The program keeps the last two bytes of a transfer back for the end
    // marker, so the device stops two bytes later.
    options.StoppedTransfer.Bytes = GetParam().bytesTaken + 2;
    LinkScenario s(options, true, LinkScenario::Pace::Line);
    ASSERT_TRUE(s.RunUntil(
        [&] { return s.Fields().TransferActive && s.Fields().RecordingByteCount == GetParam().bytesTaken; },
        120000));
    s.Run(1000);
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_EQ(s.wait.ProgressText().toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadProgressFigures,
                         ::testing::Values(FigureCase{"HeaderOnly", 0, "0 of 240 rows, 80 s left"},
                                           FigureCase{"OneByteShortOfARow", 319, "0 of 240 rows, 80 s left"},
                                           FigureCase{"FirstRow", 320, "1 of 240 rows, 80 s left"},
                                           FigureCase{"TenSecondsIn", 9600, "30 of 240 rows, 70 s left"},
                                           FigureCase{"LastRowTwoBytesShort", 76798,
                                                      "239 of 240 rows, 1 s left"}),
                         RowName());

// The rows the box showed, in the order it showed them.
struct ShownRows {
    std::vector<int> rows;
    QString last;
    void Look(const TFrmWait& wait)
    {
        if (wait.ProgressText() == last)
            return;
        last = wait.ProgressText();
        static const QRegularExpression figures(QStringLiteral("^(\\d+) of 240 rows, (\\d+) s left$"));
        const QRegularExpressionMatch m = figures.match(last);
        ASSERT_TRUE(m.hasMatch()) << last.toStdString();
        const int row = m.captured(1).toInt();
        // Rows and seconds change together at 9600 baud: 3 rows a second.
        EXPECT_EQ(m.captured(2).toInt(), (240 - row + 2) / 3) << last.toStdString();
        rows.push_back(row);
    }
};

TEST(ReadProgress, RisesRowByRowAndStartsAgainForAReRead)
{
    SimulatedDeviceOptions options;
    options.ShortTransfer = {3200, 1}; // ten rows, then "ZE": read again
    LinkScenario s(options, true, LinkScenario::Pace::Line);
    ShownRows shown;
    // The tray's tooltip follows: waiting, reading, then the recording shown.
    QStringList tooltips;
    s.boxes.onBox = [&](const MessageBoxRecorder::Box&) { tooltips << s.main->Tray()->toolTip(); };
    ASSERT_TRUE(s.RunUntil(
        [&] {
            if (s.wait.isVisible())
                shown.Look(s.wait);
            if (tooltips.isEmpty() || tooltips.last() != s.main->Tray()->toolTip())
                tooltips << s.main->Tray()->toolTip();
            return s.boxes.CountOf("Printing waveform?") > 0;
        },
        120000));
    EXPECT_FALSE(s.wait.isVisible());
    tooltips.removeDuplicates();
    ASSERT_EQ(tooltips.size(), 3) << tooltips.join(" | ").toStdString();
    EXPECT_EQ(tooltips[0], "TQ-5 Print\nWaiting for the device");
    EXPECT_EQ(tooltips[1], "TQ-5 Print\nReading a recording from the device");
    EXPECT_TRUE(tooltips[2].startsWith("TQ-5 Print\nShowing the recording received at "))
        << tooltips[2].toStdString();

    // 0 … 10, then 0 … 240: every row as it arrives at 9600 baud.
    std::vector<int> expected;
    for (int row = 0; row <= 10; ++row)
        expected.push_back(row);
    for (int row = 0; row <= 240; ++row)
        expected.push_back(row);
    EXPECT_EQ(shown.rows, expected);
}

TEST(ReadProgress, FastBytesUpdateTheFiguresAtMostFourTimesASecondAndTheLastOneComes)
{
    ReadProgress progress;
    progress.Restart();
    int64_t lastShownMs = -1;
    int shows = 0;
    // 2000 bytes every 10 ms: a whole picture in 0.4 s.
    for (int64_t ms = 0; ms <= 380; ms += 10) {
        if (progress.Update(static_cast<int32_t>(ms / 10 * 2000), ms)) {
            if (lastShownMs >= 0) {
                EXPECT_GE(ms - lastShownMs, ReadProgress::IntervalMs);
            }
            lastShownMs = ms;
            ++shows;
        }
    }
    EXPECT_EQ(shows, 2);
    // The bytes stop; the figures they reached are shown once the interval is over.
    int64_t ms = 390;
    while (!progress.Update(76800, ms))
        ms += 10;
    EXPECT_EQ(ms, lastShownMs + ReadProgress::IntervalMs);
    EXPECT_EQ(progress.Rows(), 240);
    EXPECT_EQ(progress.SecondsLeft(), 0);
    EXPECT_FALSE(progress.Update(76800, ms + 1000)) << "nothing new, nothing shown";
}

TEST(ReadProgress, ScreenReadersAreToldAtTheStartThenEveryFewSecondsHoweverOftenAReadStartsAgain)
{
    ReadProgress progress;
    progress.Restart();
    std::vector<int64_t> told;
    // The line's pace, 960 bytes a second, for 20 s.
    for (int64_t ms = 0; ms <= 20000; ms += 10)
        if (progress.Update(static_cast<int32_t>(ms * 96 / 100), ms) && progress.TellReaders())
            told.push_back(ms);
    EXPECT_EQ(told, (std::vector<int64_t>{0, 5000, 10000, 15000, 20000}));
    // The device starts the transfer again at once: shown, told later.
    progress.Restart();
    ASSERT_TRUE(progress.Update(0, 20300));
    EXPECT_FALSE(progress.TellReaders());
    ASSERT_TRUE(progress.Update(3200, 25300));
    EXPECT_TRUE(progress.TellReaders());
    EXPECT_FALSE(progress.Update(3200, 25310));
    EXPECT_FALSE(progress.TellReaders()) << "nothing shown, nothing told";
    // The next read, a while later, is told at once.
    progress.Restart();
    ASSERT_TRUE(progress.Update(0, 90000));
    EXPECT_TRUE(progress.TellReaders());
}

struct PaceCase {
    std::string name;
    int32_t bytesPerSecond; // the pace the device's bytes come at
    int32_t bytesIn;        // when the figure is looked at
    int secondsLeft;
    TQ5_ROW_PRINTS_ITS_NAME(PaceCase)
};

class ReadProgressPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(ReadProgressPace, SecondsLeftFollowTheMeasuredPaceOnceAFewRowsAreIn)
{
    const PaceCase& c = GetParam();
    ReadProgress progress;
    progress.Restart();
    // Looked at every 10 ms, as the parse step does; the bytes come in steps.
    int64_t ms = 0;
    int32_t bytes = 0;
    while (bytes < c.bytesIn) {
        ms += 10;
        bytes = std::min<int32_t>(static_cast<int32_t>(ms * c.bytesPerSecond / 1000), c.bytesIn);
        progress.Update(bytes, ms);
    }
    // The line stalls: the figure reached is shown, and the stall does not change the pace.
    for (int64_t end = ms + 2000; ms < end; ms += 10)
        progress.Update(bytes, ms);
    EXPECT_EQ(progress.SecondsLeft(), c.secondsLeft);
}

INSTANTIATE_TEST_SUITE_P(Paces, ReadProgressPace,
                         ::testing::Values(PaceCase{"LinePaceAsAlways", 960, 9600, 70},
                                           PaceCase{"LinePaceLastRow", 960, 76798, 1},
                                           PaceCase{"SlightlySlowLineCountsAsTheLine", 920, 9600, 70},
                                           PaceCase{"FastAdapterBeforeAFewRowsUsesTheLine", 2844, 640, 80},
                                           PaceCase{"FastAdapterOnceAFewRowsAreIn", 2844, 9600, 24},
                                           PaceCase{"HalfPace", 480, 9600, 140},
                                           PaceCase{"FastAdapterAtTheEnd", 2844, 76800, 0}),
                         RowName());

} // namespace
