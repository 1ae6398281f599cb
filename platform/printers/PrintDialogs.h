#pragma once
// The print dialog and the printer set-up dialog. Both let the person choose the printer (or a
// PDF file to print to), the paper size and the orientation for Printer(); what they choose stays
// for the jobs that follow, a PDF file for the next job. The print dialog is shown before a job;
// the set-up dialog only sets up. Both list the same printers: the installed ones and the PDF
// file printer. Paper and orientation are chosen on the dialog's Properties page.

#include "platform/classes/Component.h"

#include <memory>

class QPrintDialog;

// What the two dialogs share: the Qt dialog they run, and how a responder answers them.
class TCommonPrintDialog : public TComponent {
public:
    ~TCommonPrintDialog() override;

    // The real dialog, for a responder to act on as a person would (choose the printer, the file,
    // the paper): made and shown on the first call while the responder answers. When the
    // responder confirms, what was chosen in it reaches Printer() as its own OK button makes it.
    QPrintDialog& QtDialog();

protected:
    TCommonPrintDialog(TComponent* AOwner, bool Setup);
    // Shows the dialog, or asks the responder in force, and returns whether the person confirmed.
    bool Run();

private:
    virtual bool AskResponder() = 0;
    bool FSetup;
    std::unique_ptr<QPrintDialog> FDialog;
};

class TPrintDialog : public TCommonPrintDialog {
public:
    explicit TPrintDialog(TComponent* AOwner)
        : TCommonPrintDialog(AOwner, false) {}
    // True when the person chose to print.
    bool Execute() { return Run(); }

private:
    bool AskResponder() override;
};

class TPrinterSetupDialog : public TCommonPrintDialog {
public:
    explicit TPrinterSetupDialog(TComponent* AOwner)
        : TCommonPrintDialog(AOwner, true) {}
    // True when the person confirmed the settings.
    bool Execute() { return Run(); }

private:
    bool AskResponder() override;
};

// The Qt dialog that the print dialog (Setup false) or the printer set-up dialog runs, on
// Printer(), as it comes up.
std::unique_ptr<QPrintDialog> NewQtPrintDialog(bool Setup);
