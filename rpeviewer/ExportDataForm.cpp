#include "rpeviewer/ExportDataForm.h"

#include "ui_ExportDataForm.h"

TExportDataForm* ExportDataForm = nullptr;

TExportDataForm::TExportDataForm(TComponent* AOwner)
    : TRecordOptionsForm(AOwner)
    , ui(std::make_unique<Ui::TExportDataForm>()) {
    ui->setupUi(Dialog());
    BindControls(ui->lvwRPE, ui->btnOK, ui->btnCancel);
    rbPDF = ui->rbPDF;
    rbTXT = ui->rbTXT;
}

TExportDataForm::~TExportDataForm() = default;
