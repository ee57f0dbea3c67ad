#pragma once

#include "PrinterSetupPort.h"

#include <QPrinter>

#include <chrono>
#include <optional>

class QWidget;

// The system's print dialog over one printer object that keeps the user's
// choices from print to print. One page is always printed, so page ranges
// are not offered.
//
// The dialog and the printer object ask the print system for its printers
// on the window's thread, without a bound; so the print system is asked
// first, with a bound, while the window goes on (AskPrintSystem). When it
// does not answer, no dialog is shown and SilentPrintSystem names it.
class PrinterSetupDialog : public PrinterSetupPort {
public:
    // Long enough for a print server across a slow network; a local one
    // answers in milliseconds.
    static constexpr std::chrono::milliseconds DefaultPrintSystemBound{5000};

    explicit PrinterSetupDialog(QWidget* parent = nullptr,
                                std::chrono::milliseconds printSystemBound = DefaultPrintSystemBound);

    bool Execute() override;
    QPrinter& Printer() override;
    QString SilentPrintSystem() const override { return silentPrintSystem_; }

private:
    QWidget* parent_;
    std::chrono::milliseconds printSystemBound_;
    // Made once the print system has answered: making it asks the print
    // system for the default printer.
    std::optional<QPrinter> printer_;
    QString silentPrintSystem_;
    // A second Print while the print system is being asked waits for the first.
    bool asking_ = false;
};
