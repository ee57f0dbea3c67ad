#include "PrintJob.h"

#include "AnnotationHeader.h"
#include "FileReplace.h"
#include "ImageRows.h"
#include "PrintLayout.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

QImage MakePrintCopy(QImage& image, const QString& name, const QString& date, const QString& notes)
{
    DrawAnnotationHeader(image, true, name, date, notes);
    QImage copy = image.convertToFormat(QImage::Format_RGB888);
    DrawAnnotationHeader(image, false, name, date, notes);
    return copy;
}

namespace {
void SetError(QString* errorText, const QString& reason)
{
    ImageRows::SetError(errorText, reason);
}

// Stops a job that has started. Not every print engine can take a job back
// (the PDF and CUPS engines cannot), so this is the best the printer offers.
bool AbortJob(QPrinter& printer, QPainter& painter, QString* errorText, const QString& reason)
{
    printer.abort();
    if (painter.isActive())
        painter.end();
    SetError(errorText, reason);
    return false;
}
} // namespace

bool PrintImage(QPrinter& printer, const QImage& copy, const QString& jobTitle, QString* errorText)
{
    return PrintPages(
        printer, 1, [&copy](int) { return copy; }, jobTitle, errorText);
}

namespace {
// Where a copy lands on the printable area of the printer's page, or an
// empty rectangle when it lands nowhere.
QRect PageTarget(const QPageLayout& layout, int resolution, const QImage& copy)
{
    const QRect page = layout.paintRectPixels(resolution);
    const PrintRect rect =
        LayoutPrintPage(page.width(), page.height(), layout.orientation() == QPageLayout::Landscape,
                        copy.width(), copy.height());
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

QRect PageTarget(const QPrinter& printer, const QImage& copy)
{
    return PageTarget(printer.pageLayout(), printer.resolution(), copy);
}

void DrawPage(QPainter& painter, const QRect& target, const QImage& copy)
{
    // A diagnostic picture: every printed pixel exactly as on the screen,
    // not the JPEG blur the PDF pipeline would apply by default.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, copy);
}
} // namespace

bool PrintPages(QPrinter& printer, int pageCount, const std::function<QImage(int page)>& copyOf,
                const QString& jobTitle, QString* errorText)
{
    // The first page is laid out before the job starts, so a missing image or
    // a page without a printable area never produces an empty job.
    QImage copy = pageCount > 0 ? copyOf(0) : QImage();
    if (copy.isNull()) {
        SetError(errorText, QStringLiteral("There is no image to print"));
        return false;
    }
    QRect target = PageTarget(printer, copy);
    if (target.isEmpty()) {
        SetError(errorText, QStringLiteral("The printable area of the page is empty"));
        return false;
    }

    printer.setDocName(jobTitle);
    QPainter painter;
    if (!painter.begin(&printer))
        return AbortJob(printer, painter, errorText,
                        QStringLiteral("The printer could not start the document"));
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) {
            copy = copyOf(page);
            target = copy.isNull() ? QRect() : PageTarget(printer, copy);
            if (target.isEmpty())
                return AbortJob(printer, painter, errorText,
                                QStringLiteral("There is no image for page %1").arg(page + 1));
            if (!printer.newPage())
                return AbortJob(printer, painter, errorText,
                                QStringLiteral("The printer could not start a new page"));
        }
        DrawPage(painter, target, copy);
        if (printer.printerState() == QPrinter::Error)
            return AbortJob(printer, painter, errorText,
                            QStringLiteral("The printer reported an error while printing"));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        printer.abort();
        SetError(errorText, QStringLiteral("The printer could not finish the document"));
        return false;
    }
    return true;
}

bool PrintsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PrintImageToFile(const QPrinter& printer, const QImage& copy, const QString& jobTitle,
                      QString* errorText)
{
    if (copy.isNull()) {
        SetError(errorText, QStringLiteral("There is no image to print"));
        return false;
    }
    // The printer's own PDF output writes straight into the named file and
    // never reports a failed write; a PDF writer of the same engine makes
    // the document in memory instead, so it goes in place whole or not at all.
    const auto writePdf = [&](QIODevice& device, QString* why) {
        QPdfWriter pdf(&device);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        if (!pdf.setPageLayout(printer.pageLayout())) {
            SetError(why, QStringLiteral("The page set up in the print dialog cannot be used"));
            return false;
        }
        pdf.setTitle(jobTitle);
        pdf.setCreator(printer.creator());
        const QImage page = printer.colorMode() == QPrinter::GrayScale
                                ? copy.convertToFormat(QImage::Format_Grayscale8)
                                : copy;
        const QRect target = PageTarget(pdf.pageLayout(), pdf.resolution(), page);
        if (target.isEmpty()) {
            SetError(why, QStringLiteral("The printable area of the page is empty"));
            return false;
        }
        QPainter painter;
        if (!painter.begin(&pdf)) {
            SetError(why, QStringLiteral("The PDF document could not be started"));
            return false;
        }
        DrawPage(painter, target, page);
        if (!painter.end()) {
            SetError(why, QStringLiteral("The PDF document could not be finished"));
            return false;
        }
        return true;
    };
    return ReplaceFileContent(printer.outputFileName(), writePdf, errorText);
}
