#include "rpeviewer/ExportOptionsForm.h"

#include "ui_ExportOptionsForm.h"

TExportOptionsForm* ExportOptionsForm = nullptr;

TExportOptionsForm::TExportOptionsForm(TComponent* AOwner)
    : TRecordOptionsForm(AOwner)
    , ui(std::make_unique<Ui::TExportOptionsForm>()) {
    ui->setupUi(Dialog());
    BindControls(ui->lvwRPE, ui->btnOK, ui->btnCancel);
    rbPDF = ui->rbPDF;
    rbGIF = ui->rbGIF;
    rbJPG = ui->rbJPG;
}

TExportOptionsForm::~TExportOptionsForm() = default;
