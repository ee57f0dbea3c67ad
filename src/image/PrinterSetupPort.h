#pragma once

#include <QString>

class QPrinter;

// The printer setup dialog as the print operation sees it, so that tests can
// confirm it with a printer of their own (a PDF file) without a window.
class PrinterSetupPort {
public:
    virtual ~PrinterSetupPort() = default;

    // Lets the user pick and set up the printer; true when confirmed.
    virtual bool Execute() = 0;
    // The printer as the last confirmed setup left it. It lives as long as
    // the port, so the user's choices carry over to the next print.
    virtual QPrinter& Printer() = 0;
    // The print system that did not answer when Execute last asked it, so
    // that nothing could be set up; empty when it answered or was not asked.
    virtual QString SilentPrintSystem() const { return {}; }
};
