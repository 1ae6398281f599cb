/*
 * Builds the export data dialog on the shared record options form, binds its list and buttons
 * there, and reads the chosen format from the radio buttons.
 */
#include "rpeviewer/ExportDataForm.h"

#include "ui_ExportDataForm.h"

#include <QRadioButton>

TExportDataForm* ExportDataForm = nullptr;

TExportDataForm::TExportDataForm(TComponent* AOwner)
    : TRecordOptionsForm(AOwner)
    , FUi(std::make_unique<Ui::TExportDataForm>()) {
    FUi->setupUi(Dialog());
    BindControls(FUi->lvwRPE, FUi->btnOK, FUi->btnCancel);
    rbPDF = FUi->rbPDF;
    rbTXT = FUi->rbTXT;
}

TExportDataForm::~TExportDataForm() = default;

// Anything but rbPDF checked answers Text.
TDataFormat TExportDataForm::Format() const {
    return rbPDF->isChecked() ? TDataFormat::Pdf : TDataFormat::Text;
}
