#include "rpeviewer/PrintOptionsForm.h"

#include "platform/forms/Application.h"
#include "platform/printers/PrintDialogs.h"

#include "ui_PrintOptionsForm.h"

TPrintOptionsForm* PrintOptionsForm = nullptr;

TPrintOptionsForm::TPrintOptionsForm(TComponent* AOwner)
    : TRecordOptionsForm(AOwner)
    , ui(std::make_unique<Ui::TPrintOptionsForm>()) {
    ui->setupUi(Dialog());
    BindControls(ui->lvwRPE, ui->btnOK, ui->btnCancel);
    rbGraph = ui->rbGraph;
    rbData = ui->rbData;
    rbBoth = ui->rbBoth;
    Button3 = ui->Button3;
    PrinterSetupDialog1 = new TPrinterSetupDialog(this); // owned by this window
    QObject::connect(Button3, &QPushButton::clicked, Widget(), Guarded([this] { Button3Click(); }));
}

TPrintOptionsForm::~TPrintOptionsForm() = default;

void TPrintOptionsForm::Button3Click() {
    PrinterSetupDialog1->Execute();
}
