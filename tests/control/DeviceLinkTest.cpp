// The device link on its own, with a window that only records what it is told.
#include "control/DeviceLink.h"
#include "control/LinkView.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A view that only notes whether the wait box is shown and counts plots. It can throw once on
// request, to stand for a drawing that fails.
class FakeLinkView : public LinkView {
public:
    void SetReadEnabled(bool) override {}
    void SetClearEnabled(bool) override {}
    void ShowWaitBox(bool shown) override { waitBoxShown = shown; }
    void ShowReadProgress(int, int, bool) override {}
    bool PlotRecording(const QStringList&) override
    {
        ++plots;
        if (failNextPlot) {
            failNextPlot = false;
            throw std::runtime_error("No space left on device");
        }
        return false;
    }
    void RecordingShown() override {}
    void AskToPrint() override {}
    void ShowNotSupported() override {}
    void ShowSerialAccessDenied(const QString&, const QString&) override {}

    bool waitBoxShown = false;
    bool failNextPlot = false;
    int plots = 0;
};

// A failing plot must pass its exception up, close the wait box, and leave the link able to draw
// again. The second call must reach the view, so plots ends at 2.
TEST(DeviceLink, DrawingThatFailsLeavesDrawingPossibleAndTheWaitBoxClosed)
{
    FakeLinkView view;
    DeviceLink link(view);
    view.waitBoxShown = true;
    view.failNextPlot = true;
    EXPECT_THROW(link.DrawRecording(DrawIntent::Recording), std::runtime_error);
    EXPECT_FALSE(view.waitBoxShown);
    link.DrawRecording(DrawIntent::Recording);
    EXPECT_EQ(view.plots, 2) << "the failed drawing left drawing switched off";
}

} // namespace
