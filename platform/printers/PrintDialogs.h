#pragma once
// The print dialog and the printer set-up dialog. Both let the person choose the printer (or a
// PDF file to print to) and the paper for Printer(); what they choose stays for the jobs that
// follow. The print dialog is shown before a job; the set-up dialog only sets up.

#include "platform/classes/Component.h"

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
