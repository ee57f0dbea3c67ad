/*
 * Shows the system print dialog only after a bounded query of the print system has answered, over
 * one high-resolution printer made on first use.
 */
#include "PrinterSetupDialog.h"

#include "PrintSystemWait.h"

#include <QPrintDialog>

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent, std::chrono::milliseconds printSystemBound)
    : parent_(parent), printSystemBound_(printSystemBound)
{
}

QPrinter& PrinterSetupDialog::Printer()
{
    if (!printer_)
        printer_.emplace(QPrinter::HighResolution);
    return *printer_;
}

bool PrinterSetupDialog::Execute()
{
    if (asking_)
        return false;
    asking_ = true;
    const PrintSystemState state = AskPrintSystem(printSystemBound_);
    asking_ = false;
    // The server is kept only for a real silence; a wait left for the program's end clears it, and
    // in both cases no dialog is shown.
    silentPrintSystem_ =
        state.answer == PrintSystem::Answer::Silent && !state.abandoned ? state.server : QString();
    if (state.answer == PrintSystem::Answer::Silent)
        return false;
    QPrintDialog dialog(&Printer(), parent_);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}
