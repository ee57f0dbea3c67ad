// A window of fixed size on screens too small for it: the size it takes for
// the room it has, and its controls moving into a scroll area and back.
#include "shell/WindowFit.h"
#include "NamedRows.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr QSize kControls{840, 649};
constexpr int kBar = 15;

struct FitCase {
    std::string name;
    QSize room;
    QSize fitted;
    TQ5_ROW_PRINTS_ITS_NAME(FitCase)
};

class FittedSizes : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedSizes, ControlsSizeWhereItFitsElseTheRoomWithSpaceForTheScrollBarsItNeeds)
{
    EXPECT_EQ(WindowFit::FittedSize(kControls, GetParam().room, kBar), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FittedSizes,
                         ::testing::Values(FitCase{"Fits", {1280, 990}, kControls},
                                           FitCase{"FitsExactly", kControls, kControls},
                                           // 1366 x 768 at 125 %, and 1920 x 1080 at 200 %: too low,
                                           // so a vertical bar, beside which the width still fits.
                                           FitCase{"LaptopAt125Percent", {1093, 594}, {855, 594}},
                                           FitCase{"FullHdAt200Percent", {960, 520}, {855, 520}},
                                           FitCase{"TooNarrowOnly", {800, 700}, {800, 664}},
                                           FitCase{"TooNarrowAndTooLow", {600, 500}, {600, 500}},
                                           // The vertical bar leaves too little width: both bars.
                                           FitCase{"TheVerticalBarCallsForTheOther", {850, 600}, {850, 600}}),
                         RowName());

// A window laid out as the main window is: panels at fixed places, a button
// at the bottom, one control hidden, one raised above the panel it lies on.
class FittingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = new QWidget(&window);
        panel->setGeometry(0, 130, 186, 393);
        raised = new QPushButton("Settings", &window);
        raised->setGeometry(16, 161, 153, 41);
        bottom = new QPushButton("Exit", &window);
        bottom->setGeometry(16, 564, 153, 41);
        hidden = new QPushButton("Close", &window);
        hidden->setGeometry(16, 528, 153, 20);
        hidden->hide();
        raised->raise();
        fit = new WindowFit(window, kControls);
    }

    QWidget window;
    QWidget* panel = nullptr;
    QPushButton* raised = nullptr;
    QPushButton* bottom = nullptr;
    QPushButton* hidden = nullptr;
    WindowFit* fit = nullptr;
};

// The window's controls, bottom first.
QList<QWidget*> Controls(const QWidget& window)
{
    QList<QWidget*> controls;
    for (QObject* child : window.children())
        if (auto* control = qobject_cast<QWidget*>(child))
            controls << control;
    return controls;
}

TEST_F(FittingWindow, OnASmallScreenEveryControlScrollsIntoViewAndComesBackAsItWas)
{
    window.show(); // on the test's screen, which it fits
    ASSERT_FALSE(fit->Scrolling());
    const QList<QWidget*> before = Controls(window);
    fit->FitTo(QRect(0, 0, 1093, 600));
    QCoreApplication::processEvents();
    ASSERT_TRUE(fit->Scrolling());
    QScrollArea* area = fit->ScrollArea();
    // The room is the screen's free area less the window's title bar and border.
    const QSize room = QSize(1093, 600).shrunkBy(window.windowHandle()->frameMargins());
    EXPECT_EQ(window.size(),
              WindowFit::FittedSize(kControls, room, area->verticalScrollBar()->sizeHint().width()));
    EXPECT_EQ(area->geometry(), window.rect());
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus) << "the area around the controls takes no focus";
    // Each control where it was, above or below the same others, hidden or not.
    EXPECT_EQ(bottom->pos(), QPoint(16, 564));
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(bottom->isHidden());
    const QObjectList inArea = area->widget()->children();
    EXPECT_GT(inArea.indexOf(raised), inArea.indexOf(panel));
    // The bottom button, below the window's lower edge, scrolls into view.
    area->ensureWidgetVisible(bottom);
    const QRect shown(bottom->mapTo(area->viewport(), QPoint(0, 0)), bottom->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << "the bottom control cannot be reached";

    fit->FitTo(QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(fit->Scrolling());
    EXPECT_EQ(window.size(), kControls);
    EXPECT_EQ(Controls(window), before) << "the controls are back in their order";
    EXPECT_EQ(bottom->parentWidget(), &window);
    EXPECT_EQ(bottom->pos(), QPoint(16, 564));
    EXPECT_TRUE(hidden->isHidden());
}

} // namespace
