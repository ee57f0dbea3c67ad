/*
 * Checks that a new view holds a cleared image at the dot-size-2 size. It also checks that after
 * Refresh the view takes the size of whatever image it holds and shows that image unscaled.
 */
#include "image/WaveformView.h"
#include "QtPrinters.h"
#include "TestRecording.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {
TEST(WaveformView, StartsClearedAtTheDesignedSize)
{
    WaveformView view;
    EXPECT_EQ(view.size(), QSize(644, 527));
    EXPECT_EQ(view.Image().size(), QSize(644, 527));
    EXPECT_EQ(view.Image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(view.Image().pixel(300, 300), qRgb(255, 255, 255));
}

TEST(WaveformView, TakesTheImagesSizeAndShowsItUnscaled)
{
    WaveformView view;
    view.Image() = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 3);
    view.Refresh();
    EXPECT_EQ(view.size(), QSize(964, 767));
    EXPECT_EQ(view.sizeHint(), QSize(964, 767));
    // The grab is converted because QImage equality also compares formats, and the grab need not
    // come back as RGB32.
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, view.Image());

    ClearWaveformImage(view.Image(), 1);
    view.Refresh();
    EXPECT_EQ(view.size(), QSize(324, 287));
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), view.Image());
}
} // namespace
