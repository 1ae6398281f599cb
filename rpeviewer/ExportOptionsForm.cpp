/*
 * Builds the export graph dialog on the shared record options form, binds its list and buttons
 * there, and turns the checked radio button into a format.
 */
#include "rpeviewer/ExportOptionsForm.h"

#include "ui_ExportOptionsForm.h"

#include <QRadioButton>

TExportOptionsForm* ExportOptionsForm = nullptr;

TExportOptionsForm::TExportOptionsForm(TComponent* AOwner)
    : TRecordOptionsForm(AOwner)
    , FUi(std::make_unique<Ui::TExportOptionsForm>()) {
    FUi->setupUi(Dialog());
    BindControls(FUi->lvwRPE, FUi->btnOK, FUi->btnCancel);
    rbPDF = FUi->rbPDF;
    rbGIF = FUi->rbGIF;
    rbJPG = FUi->rbJPG;
}

TExportOptionsForm::~TExportOptionsForm() = default;

TGraphFormat TExportOptionsForm::Format() const {
    // GIF is looked at first; with neither GIF nor JPEG checked, the answer is PDF.
    if (rbGIF->isChecked()) {
        return TGraphFormat::Gif;
    }
    return rbJPG->isChecked() ? TGraphFormat::Jpg : TGraphFormat::Pdf;
}
