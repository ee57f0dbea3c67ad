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

// Whether the printer's output is a file (the print dialog's "Print to
// File"), which PrintImageToFile writes, rather than a print job.
bool PrintsToFile(const QPrinter& printer);

// Prints the copy as PrintImage does, into the printer's output file, which
// is written as a save is: the whole PDF is made first and then put in place
// by the rules of ReplaceFileContent, so only a regular file (or a new name)
// takes it, a failure (a full disk) leaves the file that was there as it
// was, and a FIFO or a device is refused before anything is drawn. The
// user's choices in the dialog go with it: page layout, resolution, PDF
// version, grey scale. False with the reason in errorText (may be null).
bool PrintImageToFile(const QPrinter& printer, const QImage& copy, const QString& jobTitle,
                      QString* errorText);

// The same for several pages in one job, every page laid out as a single
// print is. copyOf(page) gives the copy for each page as it is printed, so a
// long job never holds more than one copy; a null copy aborts the job.
bool PrintPages(QPrinter& printer, int pageCount, const std::function<QImage(int page)>& copyOf,
                const QString& jobTitle, QString* errorText);
