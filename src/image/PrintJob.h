#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QPrinter;

// The copy that goes to the printer: the waveform image with its labels, as
// 24-bit RGB. The labels are written into the image only for the moment of
// copying and wiped again, so the image on the screen shows none afterwards.
QImage MakePrintCopy(QImage& image, const QString& name, const QString& date, const QString& notes);

// Prints the copy on one page of the printer as the user set it up, listed
// under jobTitle, stretched into the rectangle LayoutPrintPage gives for the
// printer's printable area and orientation. The printable area comes from
// QPageLayout::paintRectPixels at the printer's resolution: a painter on the
// printer has its origin at that area's top-left, and its size is what the
// driver can reach, as for a printer canvas on the desktop.
// On any failure the job is aborted, nothing is left half-printed, and the
// result is false with a reason in errorText (may be null).
bool PrintImage(QPrinter& printer, const QImage& copy, const QString& jobTitle, QString* errorText);

// The same for several pages in one job, every page laid out as a single
// print is. copyOf(page) gives the copy for each page as it is printed, so a
// long job never holds more than one copy; a null copy aborts the job.
bool PrintPages(QPrinter& printer, int pageCount, const std::function<QImage(int page)>& copyOf,
                const QString& jobTitle, QString* errorText);
