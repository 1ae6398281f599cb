#pragma once
// TExportOptionsForm: the export graph options dialog ("Export Graph Options"): PDF, GIF or
// JPEG. The graph export reads rbPDF, rbGIF and rbJPG after Execute returned true.

#include "rpeviewer/RecordOptionsForm.h"

#include <memory>

class QRadioButton;

namespace Ui {
class TExportOptionsForm;
}

class TExportOptionsForm : public TRecordOptionsForm {
public:
    explicit TExportOptionsForm(TComponent* AOwner);
    ~TExportOptionsForm() override;

    QRadioButton* rbPDF = nullptr; // "Export to .pdf", checked at first
    QRadioButton* rbGIF = nullptr; // "Export to .gif"
    QRadioButton* rbJPG = nullptr; // "Export to .jpg"

private:
    std::unique_ptr<Ui::TExportOptionsForm> ui;
};

extern TExportOptionsForm* ExportOptionsForm;
