#pragma once

#include "PrinterSetupPort.h"

#include <QPrinter>

class QWidget;

// The system's print dialog over one printer object that keeps the user's
// choices from print to print. One page is always printed, so page ranges
// are not offered.
class PrinterSetupDialog : public PrinterSetupPort {
public:
    explicit PrinterSetupDialog(QWidget* parent = nullptr);

    bool Execute() override;
    QPrinter& Printer() override { return printer_; }

private:
    QWidget* parent_;
    QPrinter printer_;
};
