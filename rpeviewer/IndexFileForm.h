#pragma once
// TIndexFileForm: the index display ("File Index Display"). After every rebuild it shows the
// whole of FileIndx.dat in a grid, one row per record, and when it closes it writes the grid as
// the comma-separated FileIndx.txt into the program folder: the file the catalogue reads to know
// which antennas have a pattern. Cells the person edited and columns they dragged are written as
// the grid shows them; FileIndx.dat is never changed by the grid.

#include "platform/forms/Form.h"
#include "rpeviewer/IndexFile.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QTableView;
class TIndexTableModel;
struct TViewerSettings;

namespace Ui {
class TIndexFileForm;
}

// The widths of the grid's 14 columns in pixels, in column order.
inline constexpr std::array<int, IndexColumnCount> IndexColumnWidths = {
    100, 150, 50, 35, 75, 200, 50, 75, 75, 180, 65, 50, 50, 150};

class TIndexFileForm : public TForm {
public:
    TIndexFileForm(TComponent* AOwner, const TViewerSettings& Settings);
    ~TIndexFileForm() override;

    // Sets the column widths, once; widths the person changes stay for the run.
    void FormCreate();
    // Fills the grid from FileIndx.dat in the program folder: the titles, then one row per
    // record (an index without records shows the titles alone). Fails with EFOpenError when the
    // index cannot be opened.
    void FormShow();
    // Fills the grid and shows the window modally; when the index cannot be opened the failure
    // passes to the caller and the window is not shown.
    void ShowIndex();
    void Button1Click(); // "&Close"
    // Writes FileIndx.txt on every close. When it cannot be written the message is shown and the
    // window closes all the same.
    void FormClose(TCloseAction& Action);
    // Writes the grid as FileIndx.txt in the program folder, replacing the file in one step;
    // fails with EFCreateError "Cannot create file %s".
    void SaveTextIndex();

    // The grid, a view over the index's records; its file name column stays in view as the
    // other columns scroll across.
    QTableView* StringGrid1 = nullptr;

private:
    std::unique_ptr<Ui::TIndexFileForm> FUi;
    const TViewerSettings& FSettings;
    // The grid's records; the grid owns it.
    TIndexTableModel* FModel = nullptr;
};

extern TIndexFileForm* IndexFileForm;
