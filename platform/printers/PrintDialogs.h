#pragma once
// The print dialog and the printer set-up dialog. Both let the person choose the printer (or a
// PDF file to print to) and the paper for Printer(); what they choose stays for the jobs that
// follow, a PDF file for the next job. The print dialog is shown before a job; the set-up dialog
// only sets up. Both list the same printers: the installed ones and the PDF file printer.

#include "platform/classes/Component.h"

#include <memory>

class QPrintDialog;

class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* AOwner)
        : TComponent(AOwner) {}
    // True when the person chose to print.
    bool Execute();
};

class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(TComponent* AOwner)
        : TComponent(AOwner) {}
    // True when the person confirmed the settings.
    bool Execute();
};

// The Qt dialog that the print dialog (Setup false) or the printer set-up dialog runs, on
// Printer(), as it comes up.
std::unique_ptr<QPrintDialog> NewQtPrintDialog(bool Setup);
