#pragma once
// TExportDataForm: the export data options dialog ("Export Data Options"): the data page as PDF
// or the pattern data as text. The data export reads rbPDF and rbTXT after Execute returned
// true.

#include "rpeviewer/RecordOptionsForm.h"

#include <memory>

class QRadioButton;

namespace Ui {
class TExportDataForm;
}

class TExportDataForm : public TRecordOptionsForm {
public:
    explicit TExportDataForm(TComponent* AOwner);
    ~TExportDataForm() override;

    QRadioButton* rbPDF = nullptr; // "Export to .pdf", checked at first
    QRadioButton* rbTXT = nullptr; // "Export to .txt"

private:
    std::unique_ptr<Ui::TExportDataForm> ui;
};

extern TExportDataForm* ExportDataForm;
