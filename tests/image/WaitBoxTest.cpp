/*
 * Checks the wait box's fixed geometry, title, label text and font, and inspects a grab of the
 * caption strip to confirm that the title is painted there. It also runs a table of close attempts
 * to see which ones leave the box shown.
 */
#include "NamedRows.h"
#include "QtPrinters.h"
#include "image/FrmWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {
// Null when the form has no QLabel named LabelWait; the test asserts on this before using it.
QLabel* Text(TFrmWait& box)
{
    return box.findChild<QLabel*>("LabelWait");
}

TEST(WaitBox, KeepsItsCaptionClientAreaAndText)
{
    TFrmWait box;
    box.show();
    EXPECT_EQ(box.windowTitle(), "Message");
    // The window system draws no title bar and so no buttons on it.
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(box.ClientArea().size(), QSize(394, 115));
    // The caption strip ends on the row just above the client area, leaving no gap between them.
    EXPECT_EQ(box.CaptionArea().bottom() + 1, box.ClientArea().top());
    QLabel* text = Text(box);
    ASSERT_NE(text, nullptr);
    // The label's position is measured from the client area's corner, not from the window's.
    EXPECT_EQ(text->geometry().translated(-box.ClientArea().topLeft()), QRect(12, 41, 359, 25));
    EXPECT_EQ(text->text(), "Reading waveform...");
    EXPECT_EQ(text->font().pixelSize(), 21);

    // The caption strip carries the title in the caption colours.
    const QImage shot = box.grab().toImage();
    const QRgb strip = box.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRect caption = box.CaptionArea();
    int stripPixels = 0;
    int textPixels = 0;
    // Each caption pixel counts as either the strip colour or something else. More than three
    // quarters in the strip colour and over 20 other pixels means a filled strip with text on it;
    // a 394 by 30 strip, for example, would need more than 8865 strip pixels.
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            stripPixels += pixel == strip;
            textPixels += pixel != strip;
        }
    EXPECT_GT(stripPixels, caption.width() * caption.height() * 3 / 4);
    EXPECT_GT(textPixels, 20) << "no title drawn in the caption strip";
}

struct CloseRow {
    std::string name;
    void (*close)(TFrmWait& box);
    // The visibility the box should have after the close attempt and the event processing that
    // follows it.
    bool staysOpen;
};

class WaitBoxClose : public testing::TestWithParam<CloseRow> {};

// The window manager's close is checked under a real one, in
// WaitBoxWindowManagerTest.
TEST_P(WaitBoxClose, OnlyTheProgramRemovesTheBox)
{
    TFrmWait box;
    box.show();
    GetParam().close(box);
    // Lets events posted by the close attempt run before visibility is read.
    QApplication::processEvents();
    EXPECT_EQ(box.isVisible(), GetParam().staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Ways, WaitBoxClose,
                         testing::Values(CloseRow{"EscapeKey",
                                                  [](TFrmWait& box) {
                                                      // sendEvent delivers the key press synchronously to
                                                      // the box itself, without going through keyboard
                                                      // focus.
                                                      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape,
                                                                       Qt::NoModifier);
                                                      QApplication::sendEvent(&box, &escape);
                                                  },
                                                  true},
                                         CloseRow{"ProgramHides", [](TFrmWait& box) { box.hide(); }, false},
                                         CloseRow{"ProgramCloses", [](TFrmWait& box) { box.close(); },
                                                  false}),
                         RowName());
} // namespace
