/*
 * Prints image copies to PDF through PrintImage and PrintPages, then reads the file back with
 * poppler's pdfinfo and pdftoppm. Positions are checked against the rectangle LayoutPrintPage
 * gives for the same paint area. OnPage maps an image pixel to a pixel of the rasterised page, and
 * DarkLineAt, DarkPixels and Near probe the page there. The fixture skips when the tools are
 * missing and gives each test its own folder. The last tests cover a missing page image and an
 * output path that cannot be written.
 */
#include "image/PrintJob.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "TestRecording.h"
#include "image/PrintLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// The first test expects pdfinfo to report this as the document title.
const QString kTitle = QStringLiteral("TQ-5 Print");

// Left half red, right half blue, so the placement shows on paper.
QImage TwoColourWaveform()
{
    // Columns below 160 (half of the picture's columns) get 249, the rest 252; the portrait test
    // reads these back as red and blue.
    return TestRecording::Draw(
        TestRecording::Recording([](int column, int) { return uint8_t(column < 160 ? 249 : 252); }), 2);
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The process gets up to 60 s. A timeout or a nonzero exit adds a failure and returns an empty
    // string, so the caller carries on with no output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A PDF printer as a user would set one up: A4, 10 mm margins.
void SetUpPdfPrinter(QPrinter& printer, const QString& file, int dpi, QPageLayout::Orientation orientation)
{
    // The paint rectangle lies inside the 10 mm margins, and the layout's rectangle is measured
    // from its corner.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The PDF page as pixels at dpi, and the number of pages.
QImage Rasterise(const QString& pdf, int dpi, int* pages)
{
    const QString tools = QStandardPaths::findExecutable("pdftoppm");
    const QString folder = QFileInfo(pdf).absolutePath();
    // pdftoppm writes one page*.png per page into the PDF's folder. The page count relies on that
    // folder holding no other such files, and sorting by name puts page 1 first.
    RunTool(tools, {"-r", QString::number(dpi), "-png", pdf, folder + "/page"});
    const QStringList files = QDir(folder).entryList({"page*.png"}, QDir::Files, QDir::Name);
    *pages = int(files.size());
    return files.isEmpty() ? QImage()
                           : QImage(folder + "/" + files.first()).convertToFormat(QImage::Format_RGB32);
}

// Where the centre of image pixel (x, y) lands on the rasterised page.
QPoint OnPage(const QRect& paint, const PrintRect& rect, const QImage& image, double x, double y)
{
    // sx and sy are page pixels per image pixel. For a rectangle with Right − Left = 2243 and the
    // 644-pixel-wide copy, sx ≈ 3.48, so the centre of pixel 100 lies about 350 pixels right of
    // the rectangle. paint.left() is added because the rasterised page still includes the margins.
    const double sx = double(rect.Right - rect.Left) / image.width();
    const double sy = double(rect.Bottom - rect.Top) / image.height();
    return QPoint(int(paint.left() + rect.Left + (x + 0.5) * sx),
                  int(paint.top() + rect.Top + (y + 0.5) * sy));
}

// Every channel must be within tolerance; a tolerance of 0 demands an exact colour.
bool Near(QRgb p, QRgb q, int tolerance = 40)
{
    return std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
           std::abs(qBlue(p) - qBlue(q)) <= tolerance;
}

// The renderer smooths images it enlarges less than four times, so a 1-pixel
// line of the image shows as a dark core a pixel or two wide around its place.
bool DarkLineAt(const QImage& page, QPoint at)
{
    // A pixel's darkness is its brightest channel, so only a pixel low in all three channels
    // counts. The 5×5 window around the point allows the line to shift by up to two pixels.
    int darkest = 255;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb p = page.pixel(at.x() + dx, at.y() + dy);
            darkest = std::min(darkest, std::max({qRed(p), qGreen(p), qBlue(p)}));
        }
    return darkest < 40;
}

int DarkPixels(const QImage& page, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = page.pixel(x, y);
            // Counts pixels in the inclusive area whose three channels are all below 80.
            dark += qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return dark;
}

class PrintJob : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp skips the test body, so the folder is only made when the tools exist.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftoppm, pdfinfo) are needed to read the printed page";
        folder_ = TestEnvironment::NewFolder("print");
    }
    QString folder_;
};

TEST_F(PrintJob, PortraitPageShowsTheImageWithLabelsWhereTheLayoutPutsIt)
{
    const int dpi = 300;
    QImage image = TwoColourWaveform();
    // The copy taken before MakePrintCopy proves that the on-screen image is left unchanged.
    const QImage onScreen = image.copy();
    const QImage copy = MakePrintCopy(image, "Name:", "Date:", "Notes:");
    EXPECT_EQ(copy.format(), QImage::Format_RGB888);
    EXPECT_EQ(image, onScreen);

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = folder_ + "/portrait.pdf";
    SetUpPdfPrinter(printer, pdf, dpi, QPageLayout::Portrait);
    QString error;
    ASSERT_TRUE(PrintImage(printer, copy, kTitle, &error)) << error.toStdString();

    const QString info = RunTool(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +TQ-5 Print"))) << info.toStdString();
    int pages = 0;
    const QImage page = Rasterise(pdf, dpi, &pages);
    EXPECT_EQ(pages, 1);
    ASSERT_FALSE(page.isNull());

    // The paint rectangle is taken at the same dpi as the rasterisation, so both measure in the
    // same pixels.
    const QRect paint = printer.pageLayout().paintRectPixels(dpi);
    const PrintRect rect = LayoutPrintPage(paint.width(), paint.height(), false, copy.width(), copy.height());
    // Width-limited on A4: the image spans the printable width at the top.
    EXPECT_EQ(rect.Left, 0);
    EXPECT_EQ(rect.Right, paint.width() - 1);

    // The copy's outermost columns (0 and 643) and rows (0 and 526) must show as dark lines,
    // probed midway along each edge.
    EXPECT_TRUE(DarkLineAt(page, OnPage(paint, rect, copy, 0, 263)));
    EXPECT_TRUE(DarkLineAt(page, OnPage(paint, rect, copy, 643, 263)));
    EXPECT_TRUE(DarkLineAt(page, OnPage(paint, rect, copy, 320, 0)));
    EXPECT_TRUE(DarkLineAt(page, OnPage(paint, rect, copy, 320, 526)));
    EXPECT_TRUE(Near(page.pixel(OnPage(paint, rect, copy, 100, 200)), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(page.pixel(OnPage(paint, rect, copy, 500, 200)), qRgb(0, 0, 255)));
    // The point between the plot and the label band must stay white.
    EXPECT_TRUE(Near(page.pixel(OnPage(paint, rect, copy, 320, 484)), qRgb(255, 255, 255)));

    // The labels in the band below the plot: "Name:" from x 10, "Notes:" from x 300.
    const QRect name(OnPage(paint, rect, copy, 10, 490), OnPage(paint, rect, copy, 60, 508));
    const QRect notes(OnPage(paint, rect, copy, 300, 490), OnPage(paint, rect, copy, 350, 508));
    EXPECT_GT(DarkPixels(page, name), 200);
    EXPECT_GT(DarkPixels(page, notes), 200);
    // The right part of the label band must hold no dark pixel at all.
    const QRect bandRight(OnPage(paint, rect, copy, 460, 486), OnPage(paint, rect, copy, 640, 523));
    EXPECT_EQ(DarkPixels(page, bandRight), 0);

    // Nothing in the margin or below the image.
    EXPECT_TRUE(Near(page.pixel(paint.left() / 2, paint.top() + 500), qRgb(255, 255, 255), 0));
    EXPECT_TRUE(Near(page.pixel(paint.center().x(), paint.top() + rect.Bottom + 40), qRgb(255, 255, 255), 0));
}

TEST_F(PrintJob, LandscapePageStartsAtTheFixedOffset)
{
    const int dpi = 150;
    QImage image = TwoColourWaveform();
    const QImage copy = MakePrintCopy(image, "Name:", "Date:", "Notes:");
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = folder_ + "/landscape.pdf";
    SetUpPdfPrinter(printer, pdf, dpi, QPageLayout::Landscape);
    ASSERT_TRUE(PrintImage(printer, copy, kTitle, nullptr));

    int pages = 0;
    const QImage page = Rasterise(pdf, dpi, &pages);
    EXPECT_EQ(pages, 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    const QRect paint = printer.pageLayout().paintRectPixels(dpi);
    // With landscape set, the layout starts at a fixed offset of 400, 50, whatever the page size;
    // the PrintLayout table shows the same offset for two page sizes.
    const PrintRect rect = LayoutPrintPage(paint.width(), paint.height(), true, copy.width(), copy.height());
    EXPECT_EQ(rect.Left, 400);
    EXPECT_EQ(rect.Top, 50);

    EXPECT_TRUE(Near(page.pixel(OnPage(paint, rect, copy, 100, 200)), qRgb(255, 0, 0)));
    EXPECT_TRUE(DarkLineAt(page, OnPage(paint, rect, copy, 0, 263)));
    // The 400 pixels left of the image and the 50 above it stay white.
    EXPECT_EQ(DarkPixels(page, QRect(paint.left() + 2, paint.top() + 2, 390, 300)), 0);
    // Row 40 lies above the image's top at 50.
    EXPECT_TRUE(Near(page.pixel(paint.left() + 600, paint.top() + 40), qRgb(255, 255, 255), 0));
}

TEST_F(PrintJob, SeveralPagesAreEachLaidOutAsOnePrint)
{
    const int dpi = 100;
    // The two pages use different dot sizes (2 and 1), so each page's copy has its own size and
    // its own layout.
    QImage red = TestRecording::Draw(TestRecording::Recording([](int, int) { return uint8_t(249); }), 2);
    QImage blue = TestRecording::Draw(TestRecording::Recording([](int, int) { return uint8_t(252); }), 1);
    const QList<QImage> copies = {MakePrintCopy(red, "Name:", "Date:", "Notes:"),
                                  MakePrintCopy(blue, "Name:", "Date:", "Notes:")};
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = folder_ + "/pages.pdf";
    SetUpPdfPrinter(printer, pdf, dpi, QPageLayout::Portrait);
    QString error;
    // PrintPages asks the callback for each page index from 0 up to the given count.
    ASSERT_TRUE(PrintPages(printer, 2, [&copies](int page) { return copies[page]; }, kTitle, &error))
        << error.toStdString();

    int pages = 0;
    Rasterise(pdf, dpi, &pages);
    ASSERT_EQ(pages, 2);
    const QRect paint = printer.pageLayout().paintRectPixels(dpi);
    // pdftoppm named the second page page-2.png.
    const QImage second = QImage(folder_ + "/page-2.png").convertToFormat(QImage::Format_RGB32);
    const QImage& copy = copies[1];
    const PrintRect rect = LayoutPrintPage(paint.width(), paint.height(), false, copy.width(), copy.height());
    EXPECT_TRUE(Near(second.pixel(OnPage(paint, rect, copy, 160, 120)), qRgb(0, 0, 255)));
    // The dot-size-1 copy is 287 rows high, so row 143 is midway down its left edge.
    EXPECT_TRUE(DarkLineAt(second, OnPage(paint, rect, copy, 0, 143)));
}

TEST_F(PrintJob, PageWithoutAnImageAbortsTheJob)
{
    QImage image = TwoColourWaveform();
    const QImage copy = MakePrintCopy(image, "Name:", "Date:", "Notes:");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, folder_ + "/short.pdf", 100, QPageLayout::Portrait);
    QString error;
    EXPECT_FALSE(
        PrintPages(printer, 3, [&copy](int page) { return page == 1 ? QImage() : copy; }, kTitle, &error));
    EXPECT_EQ(error, "There is no image for page 2");
}

TEST_F(PrintJob, PrinterThatCannotStartReportsFailure)
{
    // A plain file named plain makes plain/out.pdf impossible to create, so the printer cannot
    // start, and no output file may appear.
    QFile plain(folder_ + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QImage image = TwoColourWaveform();
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, folder_ + "/plain/out.pdf", 150, QPageLayout::Portrait);
    QString error;
    EXPECT_FALSE(PrintImage(printer, MakePrintCopy(image, "Name:", "Date:", "Notes:"), kTitle, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(folder_ + "/plain/out.pdf"));

    QPrinter other(QPrinter::HighResolution);
    SetUpPdfPrinter(other, folder_ + "/none.pdf", 150, QPageLayout::Portrait);
    // A null image must fail without creating the output file.
    EXPECT_FALSE(PrintImage(other, QImage(), kTitle, &error));
    EXPECT_FALSE(QFile::exists(folder_ + "/none.pdf"));
}
} // namespace
