#include "PrintJob.h"

#include "AnnotationHeader.h"
#include "ImageRows.h"
#include "PrintLayout.h"

#include <QPageLayout>
#include <QPainter>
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
    if (copy.isNull()) {
        SetError(errorText, QStringLiteral("There is no image to print"));
        return false;
    }
    // The layout is known before the job starts, so a page without a
    // printable area never produces an empty job.
    const QPageLayout layout = printer.pageLayout();
    const QRect page = layout.paintRectPixels(printer.resolution());
    const PrintRect rect =
        LayoutPrintPage(page.width(), page.height(), layout.orientation() == QPageLayout::Landscape,
                        copy.width(), copy.height());
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) {
        SetError(errorText, QStringLiteral("The printable area of the page is empty"));
        return false;
    }

    printer.setDocName(jobTitle);
    QPainter painter;
    if (!painter.begin(&printer))
        return AbortJob(printer, painter, errorText,
                        QStringLiteral("The printer could not start the document"));
    // A diagnostic picture: every printed pixel exactly as on the screen, not
    // the JPEG blur the PDF pipeline would apply by default.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), copy);
    if (printer.printerState() == QPrinter::Error)
        return AbortJob(printer, painter, errorText,
                        QStringLiteral("The printer reported an error while printing"));
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        printer.abort();
        SetError(errorText, QStringLiteral("The printer could not finish the document"));
        return false;
    }
    return true;
}
