#pragma once
// TExportOptionsForm: the export graph options dialog ("Export Graph Options"): PDF, GIF or
// JPEG. After Execute returned true, Format answers with the format chosen.

#include "rpeviewer/RecordOptionsForm.h"

#include <memory>

class QRadioButton;

// The file formats of a graph export.
enum class TGraphFormat { Pdf, Gif, Jpg };

namespace Ui {
class TExportOptionsForm;
}

class TExportOptionsForm : public TRecordOptionsForm {
public:
    explicit TExportOptionsForm(TComponent* AOwner);
    ~TExportOptionsForm() override;

    // The format of the radio button checked.
    TGraphFormat Format() const;

    QRadioButton* rbPDF = nullptr; // "Export to .pdf", checked at first
    QRadioButton* rbGIF = nullptr; // "Export to .gif"
    QRadioButton* rbJPG = nullptr; // "Export to .jpg"

private:
    std::unique_ptr<Ui::TExportOptionsForm> FUi;
};

extern TExportOptionsForm* ExportOptionsForm;
