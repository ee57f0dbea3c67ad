#include "PrinterSetupDialog.h"

#include <QPrintDialog>

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent) : parent_(parent), printer_(QPrinter::HighResolution)
{
}

bool PrinterSetupDialog::Execute()
{
    QPrintDialog dialog(&printer_, parent_);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}
