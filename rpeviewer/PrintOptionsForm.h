#pragma once
// TPrintOptionsForm: the print options dialog ("Print Options"): graph, data or both, with a
// button for the printer set-up. After Execute returned true, Pages answers with the pages
// chosen.

#include "rpeviewer/RecordOptionsForm.h"

#include <memory>

class QPushButton;
class QRadioButton;
class TPrinterSetupDialog;

// The pages a print puts out.
struct TPrintPages {
    bool Graph;
    bool Data;
};

namespace Ui {
class TPrintOptionsForm;
}

class TPrintOptionsForm : public TRecordOptionsForm {
public:
    explicit TPrintOptionsForm(TComponent* AOwner);
    ~TPrintOptionsForm() override;

    // The pages of the radio button checked: the graph page, the data page, or both.
    TPrintPages Pages() const;
    // "Printer Setup": the printer set-up dialog; what is chosen there applies to the print jobs.
    void Button3Click();

    QRadioButton* rbGraph = nullptr; // "Print Graph Only", checked at first
    QRadioButton* rbData = nullptr;  // "Print Data Only"
    QRadioButton* rbBoth = nullptr;  // "Print Both"
    QPushButton* Button3 = nullptr;  // "Printer Setup"
    TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

private:
    std::unique_ptr<Ui::TPrintOptionsForm> FUi;
};

extern TPrintOptionsForm* PrintOptionsForm;
