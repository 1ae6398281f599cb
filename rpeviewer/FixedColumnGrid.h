#pragma once
// TFixedColumnGrid: a grid whose first column stays at its left edge, as a string grid's fixed
// column does: the other columns scroll across beneath it, so the column that names each row is
// always in view, whichever cell the keys or the scroll bars bring into view.

#include <QTableView>

class TFixedColumnGrid : public QTableView {
public:
    explicit TFixedColumnGrid(QWidget* Parent = nullptr);

    void setModel(QAbstractItemModel* Model) override;
    // Brings a cell into view beside the fixed column; a cell of the fixed column scrolls the
    // rows only.
    void scrollTo(const QModelIndex& Index, ScrollHint Hint = EnsureVisible) override;

protected:
    void updateGeometries() override;

private:
    // Gives the fixed column the grid's rows, sizes and place.
    void FollowGrid();

    // The first column, drawn over the grid's own; owned by the grid.
    QTableView* FFixedColumn = nullptr;
};
