#pragma once
// TExportDataForm: the export data options dialog ("Export Data Options"): the data page as PDF
// or the pattern data as text. After Execute returned true, Format answers with the format
// chosen.

#include "rpeviewer/RecordOptionsForm.h"

#include <memory>

class QRadioButton;

// The file formats of a data export: the data page as PDF, or a text copy of the pattern file.
enum class TDataFormat { Pdf, Text };

namespace Ui {
class TExportDataForm;
}

class TExportDataForm : public TRecordOptionsForm {
public:
    explicit TExportDataForm(TComponent* AOwner);
    ~TExportDataForm() override;

    // The format of the radio button checked.
    TDataFormat Format() const;

    QRadioButton* rbPDF = nullptr; // "Export to .pdf", checked at first
    QRadioButton* rbTXT = nullptr; // "Export to .txt"

private:
    std::unique_ptr<Ui::TExportDataForm> FUi;
};

extern TExportDataForm* ExportDataForm;
