/*
 * Tests how the main window's corner is read from the settings file and written back to it.
 * PositionToWrite picks what to store from what was read, whether the user moved the window and
 * where it was last seen. TitleBarReachable judges whether a corner leaves enough title bar on
 * some screen to grab. The fixture runs TFormPlacement over an IniFile for a real widget: Load
 * places it, and Save writes Top and Left and reads them back.
 */
#include "shell/FormPlacement.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "shell/FormPosition.h"
#include "shell/IniFile.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {
// Marks a coordinate that was missing or unreadable.
constexpr int NotStored = StoredPosition::NotStored;

// history holds the place read as {top, left}, whether the user moved the window, and the point it
// was last seen at as (x, y), or nothing if it was never shown.
struct RuleRow {
    std::string name;
    PositionHistory history;
    bool platformHasPositions;
    StoredPosition expected;
};

class PositionRule : public testing::TestWithParam<RuleRow> {};

TEST_P(PositionRule, ChoosesWhatToWrite)
{
    EXPECT_EQ(PositionToWrite(GetParam().history, GetParam().platformHasPositions), GetParam().expected);
}

// QPoint is (x, y) and StoredPosition is {top, left}, so a window last seen at (300, 50) writes
// {50, 300}.
INSTANTIATE_TEST_SUITE_P(
    Rows, PositionRule,
    testing::Values(
        // Under X11 a window placed at (200, 100) may report its client corner,
        // a frame further in: that must not be written.
        RuleRow{"ReadAndNotMovedGoesBackUnchanged", {{100, 200}, false, QPoint(204, 128)}, true, {100, 200}},
        RuleRow{"MovedByTheUserWritesTheLastPlace", {{100, 200}, true, QPoint(300, 50)}, true, {50, 300}},
        RuleRow{"NothingReadWritesTheLastPlace", {{}, false, QPoint(300, 50)}, true, {50, 300}},
        RuleRow{"HalfReadWritesTheLastPlace", {{100, NotStored}, false, QPoint(7, 8)}, true, {8, 7}},
        RuleRow{
            "NeverShownKeepsWhatWasRead", {{100, NotStored}, false, std::nullopt}, true, {100, NotStored}},
        RuleRow{"NeverShownNothingReadStaysUnstored", {{}, false, std::nullopt}, true, {}},
        RuleRow{"WithoutPositionsWhatWasReadGoesBack", {{100, 200}, true, QPoint(0, 0)}, false, {100, 200}},
        RuleRow{"WithoutPositionsMissingStaysMissing", {{}, true, QPoint(0, 0)}, false, {}}),
    RowName());

struct ReachRow {
    std::string name;
    QPoint corner;
    QList<QRect> areas;
    bool reachable;
};

class TitleBarReach : public testing::TestWithParam<ReachRow> {};

TEST_P(TitleBarReach, NeedsAGrabbablePieceOnOneScreen)
{
    // The window is 840 wide in every row. At the right edge, a corner at x 1180 leaves 100 pixels
    // on the first screen and passes, while one at 1220 leaves 60 and fails. A corner at -740
    // leaves 100 pixels on the left. A title bar 6 pixels above the top fails; one 12 pixels above
    // the bottom passes.
    EXPECT_EQ(TitleBarReachable(GetParam().corner, 840, GetParam().areas), GetParam().reachable);
}

const QRect FirstScreen(0, 0, 1280, 1024);
const QRect SecondScreen(1280, 0, 1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    Rows, TitleBarReach,
    testing::Values(ReachRow{"OnTheScreen", {200, 100}, {FirstScreen}, true},
                    ReachRow{"MonitorGoneFarAway", {-5000, -5000}, {FirstScreen}, false},
                    ReachRow{"OnTheSecondScreen", {1500, 100}, {FirstScreen, SecondScreen}, true},
                    ReachRow{"SecondScreenUnplugged", {1500, 100}, {FirstScreen}, false},
                    ReachRow{"GrabbablePieceAtTheRightEdge", {1280 - 100, 100}, {FirstScreen}, true},
                    ReachRow{"SliverAtTheRightEdge", {1280 - 60, 100}, {FirstScreen}, false},
                    ReachRow{"GrabbablePieceAtTheLeftEdge", {100 - 840, 100}, {FirstScreen}, true},
                    ReachRow{"TitleBarAboveTheTop", {200, -6}, {FirstScreen}, false},
                    ReachRow{"TitleBarAtTheBottom", {200, 1024 - 12}, {FirstScreen}, true},
                    ReachRow{"NoScreenAtAll", {200, 100}, {}, false}),
    RowName());

// The settings file of one start, with a window named as the main window.
class FormPlacementTest : public testing::Test {
protected:
    // The object name is the section the placement uses, [FrmMain] in the files below.
    FormPlacementTest() { window.setObjectName("FrmMain"); }

    // Each Load and Save builds its own IniFile and TFormPlacement over one path, like separate
    // starts of the program sharing one settings file.
    void Load()
    {
        IniFile ini(path);
        TFormPlacement placement(ini);
        placement.Add(&window);
        placement.Load();
    }

    StoredPosition Save()
    {
        IniFile ini(path);
        TFormPlacement placement(ini);
        placement.Add(&window);
        placement.Save();
        // After UpdateFile the file is read anew, so the result is what a later start would see;
        // 12345 comes back for a missing key.
        EXPECT_TRUE(ini.UpdateFile());
        const IniFile written(path);
        return {written.ReadInteger("FrmMain", "Top", 12345), written.ReadInteger("FrmMain", "Left", 12345)};
    }

    // Only a move of the active window counts as the user's; a move before activation is taken as
    // the window system's placing.
    void Activate(QWidget& widget)
    {
        widget.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(widget.isActiveWindow());
    }

    const QString path = TestEnvironment::NewFolder("placement") + "/TQ5Print.ini";
    QWidget window;
};

TEST_F(FormPlacementTest, StoredCornerPlacesTheWindowAndGoesBackUnchanged)
{
    TestFiles::Write(path, "[FrmMain]\nHeight=700\nTop=100\nWidth=846\nLeft=200\nWindowState=2\n");
    Load();
    EXPECT_EQ(window.pos(), QPoint(200, 100));
    window.show();
    Activate(window);
    EXPECT_EQ(Save(), (StoredPosition{100, 200}));
    // Size and state are not this store's: their lines stay as they were.
    EXPECT_EQ(TestFiles::Read(path), "[FrmMain]\nHeight=700\nTop=100\nWidth=846\nLeft=200\nWindowState=2\n");
}

TEST_F(FormPlacementTest, UserMoveIsWrittenAlsoWhenTheWindowIsInTheTray)
{
    TestFiles::Write(path, "[FrmMain]\nTop=100\nLeft=200\n");
    Load();
    window.show();
    Activate(window);
    window.move(300, 50);
    window.hide();
    window.move(1, 1); // moves of a hidden window are not where it was seen
    EXPECT_EQ(Save(), (StoredPosition{50, 300}));
}

TEST_F(FormPlacementTest, MoveOfAWindowNotYetActiveIsTheWindowSystemsPlacing)
{
    TestFiles::Write(path, "[FrmMain]\nTop=100\nLeft=200\n");
    Load();
    QWidget other;
    other.show();
    window.show();
    Activate(other);
    // A frame-offset move such as the X11 row above describes; the window is not active, so it is
    // not written.
    window.move(204, 128);
    EXPECT_EQ(window.pos(), QPoint(204, 128));
    EXPECT_EQ(Save(), (StoredPosition{100, 200}));
}

struct LoadRow {
    std::string name;
    QByteArray file;
    std::optional<QPoint> placedAt; // none: left where the window system puts it
};

class FormPlacementLoad : public FormPlacementTest, public testing::WithParamInterface<LoadRow> {};

TEST_P(FormPlacementLoad, PlacesOnlyAWholeStoredCornerAndWritesBothKeys)
{
    TestFiles::Write(path, GetParam().file);
    Load();
    // WA_Moved is set only when Load placed the window, so a row without a whole stored corner
    // leaves placement to the window system.
    EXPECT_EQ(window.testAttribute(Qt::WA_Moved), GetParam().placedAt.has_value());
    window.show();
    QApplication::processEvents();
    // Where the window stands once shown: where it was put, or where the
    // window system put it.
    const QPoint shownAt = GetParam().placedAt.value_or(window.pos());
    EXPECT_EQ(window.pos(), shownAt);
    EXPECT_EQ(Save(), (StoredPosition{shownAt.y(), shownAt.x()}));
}

// Section and key names match in any case; $64 and 0xC8 are hex and read as 100 and 200. -10000 or
// text in either key leaves the corner unplaced.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormPlacementLoad,
    testing::Values(LoadRow{"Both", "[FrmMain]\nTop=100\nLeft=200\n", QPoint(200, 100)},
                    LoadRow{"NoSection", "[Settings]\nLanguage=1\n", std::nullopt},
                    LoadRow{"TopOnly", "[FrmMain]\nTop=100\n", std::nullopt},
                    LoadRow{"MinusTenThousandIsNotStored", "[FrmMain]\nTop=100\nLeft=-10000\n", std::nullopt},
                    LoadRow{"UnreadableIsNotStored", "[FrmMain]\nTop=100\nLeft=left\n", std::nullopt},
                    LoadRow{"HexAndAnyCase", "[frmmain]\ntop=$64\nLEFT=0xC8\n", QPoint(200, 100)}),
    RowName());
} // namespace

namespace {
struct UnreachableRow {
    std::string name;
    QByteArray file;
    StoredPosition stored;
};

class FormPlacementUnreachable : public FormPlacementTest, public testing::WithParamInterface<UnreachableRow> {};

// A place the user could not grab the window at puts it on the primary
// screen; the file keeps the old place until the user moves the window.
TEST_P(FormPlacementUnreachable, PlacesOnThePrimaryScreenAndKeepsTheStoredPlace)
{
    // The reach check depends on the width, so it is set before the stored corner is read.
    window.resize(840, 649);
    TestFiles::Write(path, GetParam().file);
    Load();
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(primary.contains(window.pos())) << window.pos().x() << "," << window.pos().y();
    EXPECT_TRUE(TitleBarReachable(window.pos(), window.width(), {primary}));
    window.show();
    Activate(window);
    // The window stands elsewhere, but the user has not moved it, so the stored corner goes back
    // untouched.
    EXPECT_EQ(Save(), GetParam().stored);

    Load();
    window.move(primary.topLeft() + QPoint(10, 20));
    EXPECT_EQ(Save(), (StoredPosition{primary.top() + 20, primary.left() + 10}));
}

// -9999 counts as stored, unlike -10000, so that corner is moved onto the primary screen yet
// written back as it was read.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormPlacementUnreachable,
    testing::Values(UnreachableRow{"MonitorGone", "[FrmMain]\nTop=-5000\nLeft=-5000\n", {-5000, -5000}},
                    UnreachableRow{"MinusNineThousandNineHundredNinetyNineIsStored",
                                   "[FrmMain]\nTop=100\nLeft=-9999\n", {100, -9999}},
                    UnreachableRow{"FarRight", "[FrmMain]\nTop=100\nLeft=100000\n", {100, 100000}}),
    RowName());
} // namespace
