#pragma once
// TPrintOptionsForm: the print options dialog ("Print Options"): graph, data or both, with a
// button for the printer set-up. The print command reads rbGraph, rbData and rbBoth after
// Execute returned true.

#include "rpeviewer/RecordOptionsForm.h"

#include <memory>

class QPushButton;
class QRadioButton;
class TPrinterSetupDialog;

namespace Ui {
class TPrintOptionsForm;
}

class TPrintOptionsForm : public TRecordOptionsForm {
public:
    explicit TPrintOptionsForm(TComponent* AOwner);
    ~TPrintOptionsForm() override;

    // "Printer Setup": the printer set-up dialog; what is chosen there applies to the print jobs.
    void Button3Click();

    QRadioButton* rbGraph = nullptr; // "Print Graph Only", checked at first
    QRadioButton* rbData = nullptr;  // "Print Data Only"
    QRadioButton* rbBoth = nullptr;  // "Print Both"
    QPushButton* Button3 = nullptr;  // "Printer Setup"
    TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

private:
    std::unique_ptr<Ui::TPrintOptionsForm> ui;
};

extern TPrintOptionsForm* PrintOptionsForm;
