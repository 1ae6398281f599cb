#pragma once
// TdxDBGrid: the grid that lists the records of its data source's dataset, one row per record and
// one column per TdxDBGridColumn, with the fields' display labels as column heads. Its current row
// is the dataset's current record: a move of the cursor (by any control on the same data source)
// moves the row, and moving the row with the mouse, the arrow keys, the page keys, Home and End
// moves the cursor, so every control on the data source follows. The grid shows and does not
// edit: its columns are read-only.
//
// Options (see dxDBGridOptions.h) it acts on, at once when set:
//   egoAutoWidth        the columns share the grid's width in proportion to their widths, and
//                       are fitted again whenever the grid's width changes; dragging a column's
//                       border then gives to or takes from its right neighbour
//   egoColumnSizing     a person may drag the columns' borders
//   egoDrawEndEllipsis  text too long for its cell ends with "..."
//   egoIndicator        the indicator column at the left, which marks the current row
//   egoTabThrough       Tab and Shift+Tab move from cell to cell (and so from record to record)
//                       instead of to the window's next control
//
// Use it in a window description as a promoted QTableView (header "platform/dbctrls/dxDBGrid.h")
// and set it up in the window's constructor:
//
//     FUi->dxDBGrid1->SetDataSource(dsAntData);
//     for (const char* name : {"Freq", "PartNum"}) {
//         TdxDBGridColumn* column = FUi->dxDBGrid1->CreateColumn();
//         column->SetFieldName(name);
//         column->SetWidth(100);
//     }
//     FUi->dxDBGrid1->SetPopupMenu(AntViewMenu);

#include "platform/dbctrls/dxDBGridColumn.h"
#include "platform/dbctrls/dxDBGridOptions.h"

#include <QMenu>
#include <QPointer>
#include <QTableView>

class TDataSource;
class TdxDBGridIndicator;
class TdxDBGridModel;

class TdxDBGrid : public QTableView {
    Q_OBJECT

public:
    explicit TdxDBGrid(QWidget* Parent = nullptr);
    ~TdxDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* Value);

    // Adds a column at the end; it belongs to the grid.
    TdxDBGridColumn* CreateColumn();
    int ColumnCount() const;
    // Fails with "List index out of bounds (%d)".
    TdxDBGridColumn* Columns(int Index) const;

    // egoColumnSizing, egoDrawEndEllipsis and egoIndicator unless set.
    TdxDBGridOptions Options() const { return FOptions; }
    void SetOptions(TdxDBGridOptions Value);

    void SetLookAndFeel(TdxLookAndFeel Value);

    // The menu that a right click (or the menu key) pops up over the grid; the window owns it.
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }

    // The model the grid shows.
    TdxDBGridModel* Model() const { return FModel; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void ApplyOptions();
    void LayoutColumns();
    void SectionResized(int Section, int OldSize, int NewSize);
    void FollowCursor(int Row);
    void RowChosen(const QModelIndex& Current);

    TdxDBGridModel* FModel;         // a child of the grid
    TdxDBGridIndicator* FIndicator; // a child of the grid, its row header
    TdxDBGridOptions FOptions{egoColumnSizing, egoDrawEndEllipsis, egoIndicator};
    TdxLookAndFeel FLookAndFeel = lfStandard;
    QPointer<QMenu> FPopupMenu;
    bool FFollowing = false; // the row is being put on the cursor's record
    bool FLayingOut = false; // the columns are being given their widths
};
