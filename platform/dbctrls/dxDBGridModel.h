#pragma once
// TdxDBGridModel: the table model behind TdxDBGrid, a thin adapter over the dataset of its data
// source. A row is a record (row r is the record numbered r + 1), a column one TdxDBGridColumn.
// Nothing of the table is copied: a cell reads its field from the dataset when the view asks for
// it (TDataSet::ReadRecordAt), so the view costs the same for ten records as for 100,000. Cells
// and heads are only shown, never edited: they show their text in its own characters.
//
// The model follows the data link's notices: opening, closing and a change of the fields reset
// it; a change of the records resets it when their number changed and otherwise tells the view
// that every cell may have changed; a change of the current record tells it that row changed; a
// move of the cursor moves CurrentRow. The dataset must number its records (RecNo, RecordCount).

#include "platform/db/DataLink.h"
#include "platform/dbctrls/dxDBGridColumn.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

class TDataSource;

class TdxDBGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TdxDBGridModel(QObject* Parent = nullptr);
    ~TdxDBGridModel() override;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FDataLink.SetDataSource(Value); }

    // Adds a column at the end.
    TdxDBGridColumn* CreateColumn();
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    // Fails with "List index out of bounds (%d)".
    TdxDBGridColumn* Columns(int Index) const;
    int IndexOf(const TdxDBGridColumn& Column) const;

    // The row of the dataset's active record; -1 while there is none (a closed or empty dataset).
    int CurrentRow() const { return FCurrentRow; }
    // Moves the dataset's cursor to the record of Row: the first and the last row go to the first
    // and the last record, any other row goes there step by step from the current record (so the
    // dataset's scroll events run once). A failure of the move reaches the caller.
    void MoveTo(int Row);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

signals:
    // The dataset's cursor is on another row (-1: on none); also sent after every reset.
    void CurrentRowChanged(int Row);
    // A column's width changed.
    void ColumnWidthsChanged();

private:
    friend class TdxDBGridColumn;

    class TGridDataLink : public TDataLink {
    public:
        explicit TGridDataLink(TdxDBGridModel& Model)
            : FModel(Model) {}

    protected:
        void ActiveChanged() override { FModel.Reset(); }
        void LayoutChanged() override { FModel.Reset(); }
        void DataSetChanged() override { FModel.DataSetChanged(); }
        void DataSetScrolled(int) override { FModel.UpdateCurrentRow(false); }
        void RecordChanged(TField* Field) override { FModel.RecordChanged(Field); }
        void FieldRemoved(TField* Field) override { FModel.FieldRemoved(Field); }

    private:
        TdxDBGridModel& FModel;
    };

    int RecordCount() const;
    bool IsCell(const QModelIndex& Index) const;
    void Reset();
    void BindField(TdxDBGridColumn& Column) const;
    // Lets go of the column's field, keeping its display label for the head.
    static void UnbindField(TdxDBGridColumn& Column);
    // The field of that name that the dataset holds while closed: one declared beforehand.
    const TField* DeclaredField(const std::string& Name) const;
    void DataSetChanged();
    void RecordChanged(TField* Field);
    void FieldRemoved(TField* Field);
    void UpdateCurrentRow(bool Always);
    void ColumnFieldChanged(TdxDBGridColumn& Column);
    void ColumnWidthChanged() { emit ColumnWidthsChanged(); }

    std::vector<std::unique_ptr<TdxDBGridColumn>> FColumns;
    int FRowCount = 0;    // the record count the view was last told of
    int FCurrentRow = -1; // the row of the active record the view was last told of
    TGridDataLink FDataLink{*this};
};
