#pragma once
// TRefreshForm: the window over the rebuild of the pattern file index. It asks before a rebuild
// started from the File menu (Proceed or Cancel); RebuildIndex runs the rebuild (IndexFile.h) with
// the hourglass, reports what it found, and then shows the index display.

#include "platform/forms/Form.h"

#include <memory>

struct TViewerSettings;

namespace Ui {
class TRefreshForm;
}

class TRefreshForm : public TForm {
public:
    TRefreshForm(TComponent* AOwner, const TViewerSettings& Settings);
    ~TRefreshForm() override;

    // Rebuilds FileIndx.dat from the data folder of the settings and shows the index display.
    // The caller releases the selection window's index stream before and opens the new index
    // after. A folder without pattern files is reported with "No NSMA data files were found in
    // this directory" and gets an empty index; the pattern files that could not be read are
    // named, with the reason, in one notice before the index display. A data folder that cannot
    // be read, or an index that cannot be written, is reported with its error and the old index
    // stays as it was.
    void RebuildIndex();
    void Button2Click(); // "&Proceed"
    void Button3Click(); // "&Cancel"

private:
    std::unique_ptr<Ui::TRefreshForm> FUi;
    const TViewerSettings& FSettings;
};

extern TRefreshForm* RefreshForm;
