/*
 * Builds the print options dialog from its window description, hands its list and OK and Cancel
 * buttons to the shared record dialog, and reads the chosen pages from the radio buttons.
 */
#include "rpeviewer/PrintOptionsForm.h"

#include "platform/forms/Application.h"
#include "platform/printers/PrintDialogs.h"

#include "ui_PrintOptionsForm.h"

#include <QRadioButton>

TPrintOptionsForm* PrintOptionsForm = nullptr;

TPrintOptionsForm::TPrintOptionsForm(TComponent* AOwner)
    : TRecordOptionsForm(AOwner)
    , FUi(std::make_unique<Ui::TPrintOptionsForm>()) {
    FUi->setupUi(Dialog());
    BindControls(FUi->lvwRPE, FUi->btnOK, FUi->btnCancel);
    rbGraph = FUi->rbGraph;
    rbData = FUi->rbData;
    rbBoth = FUi->rbBoth;
    Button3 = FUi->Button3;
    PrinterSetupDialog1 = new TPrinterSetupDialog(this); // owned by this window
    QObject::connect(Button3, &QPushButton::clicked, Widget(), Guarded([this] { Button3Click(); }));
}

TPrintOptionsForm::~TPrintOptionsForm() = default;

TPrintPages TPrintOptionsForm::Pages() const {
    // Both wins over the other buttons; with none checked the answer is no page at all.
    if (rbBoth->isChecked()) {
        return {true, true};
    }
    return {rbGraph->isChecked(), rbData->isChecked()};
}

void TPrintOptionsForm::Button3Click() {
    PrinterSetupDialog1->Execute();
}
