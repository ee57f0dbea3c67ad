#include "image/AnnotationHeader.h"
#include "DarkPixels.h"
#include "QtPrinters.h"
#include "TestRecording.h"

#include <gtest/gtest.h>

namespace {
const QString kName = QStringLiteral("Name:");
const QString kDate = QStringLiteral("Date:");
const QString kNotes = QStringLiteral("Notes:");

TEST(AnnotationHeader, LabelsAreWrittenInTheBandAndWipedWithoutTrace)
{
    QImage image = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 2);
    const QImage before = image.copy();
    DrawAnnotationHeader(image, true, kName, kDate, kNotes);
    // Each label starts at its x, 16 pixels high from y = 490, and stays
    // inside the band between the plot (ends at 481) and the frame (526).
    EXPECT_GT(DarkPixels(image, 10, 490, 150, 510), 20);
    EXPECT_GT(DarkPixels(image, 160, 490, 290, 510), 20);
    EXPECT_GT(DarkPixels(image, 300, 490, 450, 510), 20);
    EXPECT_EQ(DarkPixels(image, 1, 482, 642, 490), 0);
    EXPECT_EQ(DarkPixels(image, 1, 512, 642, 526), 0);
    EXPECT_EQ(DarkPixels(image, 1, 482, 10, 526), 0);
    EXPECT_EQ(image.copy(0, 0, 644, 482), before.copy(0, 0, 644, 482));

    DrawAnnotationHeader(image, false, kName, kDate, kNotes);
    EXPECT_EQ(image, before);
}

TEST(AnnotationHeader, LabelsBelowASmallImageAreClipped)
{
    QImage image = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 1);
    ASSERT_EQ(image.height(), 287);
    const QImage before = image.copy();
    DrawAnnotationHeader(image, true, kName, kDate, kNotes);
    EXPECT_EQ(image, before);
    DrawAnnotationHeader(image, false, kName, kDate, kNotes);
    EXPECT_EQ(image, before);
}

TEST(AnnotationHeader, OverThePlotTheWipeLeavesWhiteCells)
{
    QImage image = TestRecording::Draw(TestRecording::Recording([](int, int) { return uint8_t(249); }), 3);
    DrawAnnotationHeader(image, true, kName, kDate, kNotes);
    EXPECT_GT(DarkPixels(image, 10, 490, 150, 510), 20);
    DrawAnnotationHeader(image, false, kName, kDate, kNotes);
    EXPECT_EQ(DarkPixels(image, 2, 2, 962, 722), 0);
    // The cells are white now; the plot around them is still red.
    EXPECT_EQ(image.pixel(12, 495), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(12, 485), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(12, 515), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 495), qRgb(255, 0, 0));
}
} // namespace

namespace {
// Once a recording was sent for a patient the labels carry values: texts
// that run long push the next label along, a long note is cut at the frame,
// and the wipe still takes exactly what was written.
TEST(AnnotationHeader, ValuesMakeRoomForThemselvesAndAreWipedWithoutTrace)
{
    QImage image = TestRecording::Draw(TestRecording::Recording(TestRecording::DopplerPixel), 2);
    const QImage before = image.copy();
    const QString name = QStringLiteral("Name: MÜLLER-LÜDENSCHEIDT, Jürgen");
    const QString date = QStringLiteral("Date: 2026-12-17");
    const QString notes =
        QStringLiteral("Notes: ") + QString(QStringLiteral("left leg after the bypass ")).repeated(8);
    DrawAnnotationHeader(image, true, name, date, notes);
    // The name runs past 160, where the date would start; the date follows it
    // with a gap instead of over it, so some column between them stays clear.
    bool clearColumn = false;
    for (int x = 160; x < 400 && !clearColumn; ++x)
        clearColumn = DarkPixels(image, x, 490, x + 1, 508) == 0 && DarkPixels(image, 10, 490, x, 508) > 0 &&
                      DarkPixels(image, x, 490, 640, 508) > 0;
    EXPECT_TRUE(clearColumn);
    // The note runs up to the frame, not over it, and stays on its line.
    EXPECT_GT(DarkPixels(image, 560, 490, 638, 508), 0);
    EXPECT_EQ(image.copy(638, 0, 6, 527), before.copy(638, 0, 6, 527));
    EXPECT_EQ(image.copy(0, 510, 644, 17), before.copy(0, 510, 644, 17));
    EXPECT_EQ(image.copy(0, 0, 644, 482), before.copy(0, 0, 644, 482));

    DrawAnnotationHeader(image, false, name, date, notes);
    EXPECT_EQ(image, before);
}
} // namespace
