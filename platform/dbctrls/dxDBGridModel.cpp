/*
 * Adapts the data source's dataset to a Qt table. The private data link passes the dataset's
 * notices to Reset, DataSetChanged, UpdateCurrentRow, RecordChanged and FieldRemoved, and these
 * tell the view what changed. FRowCount and FCurrentRow hold what the view was last told, and each
 * notice is compared against them. Each column holds a field pointer that BindField sets on every
 * reset and name change; a cell reads that field at its record only when the view asks for it.
 */
#include "platform/dbctrls/dxDBGridModel.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Consts.h"

#include <algorithm>

TdxDBGridModel::TdxDBGridModel(QObject* Parent)
    : QAbstractTableModel(Parent) {}

TdxDBGridModel::~TdxDBGridModel() = default;

// ----- columns -----

TdxDBGridColumn* TdxDBGridModel::CreateColumn() {
    const int index = ColumnCount();
    // Qt's insert calls bracket the append. The new column's index is the old count, so the first
    // column made is 0.
    beginInsertColumns(QModelIndex(), index, index);
    FColumns.push_back(std::make_unique<TdxDBGridColumn>(*this));
    endInsertColumns();
    return FColumns.back().get();
}

TdxDBGridColumn* TdxDBGridModel::Columns(int Index) const {
    if (Index < 0 || Index >= ColumnCount()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FColumns[static_cast<size_t>(Index)].get();
}

int TdxDBGridModel::IndexOf(const TdxDBGridColumn& Column) const {
    for (size_t i = 0; i < FColumns.size(); ++i) {
        if (FColumns[i].get() == &Column) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TdxDBGridModel::BindField(TdxDBGridColumn& Column) const {
    // Unbinding first keeps the old field's label in FLastLabel, so the head stays readable once
    // the field is gone.
    UnbindField(Column);
    TDataSet* dataSet = FDataLink.DataSet();
    // A field is looked up only while the link is active. A closed dataset leaves nullptr, and
    // Caption then asks DeclaredField.
    Column.FField = FDataLink.Active() && dataSet != nullptr && !Column.FieldName().empty()
                        ? dataSet->FindField(Column.FieldName())
                        : nullptr;
}

void TdxDBGridModel::UnbindField(TdxDBGridColumn& Column) {
    if (Column.FField != nullptr) {
        Column.FLastLabel = Column.FField->DisplayLabel();
        Column.FField = nullptr;
    }
}

const TField* TdxDBGridModel::DeclaredField(const std::string& Name) const {
    const TDataSet* dataSet = FDataLink.DataSet();
    // This is the inverse of BindField's test: it looks a field up only while the link is
    // inactive.
    return dataSet != nullptr && !FDataLink.Active() && !Name.empty() ? dataSet->FindField(Name)
                                                                      : nullptr;
}

void TdxDBGridModel::ColumnFieldChanged(TdxDBGridColumn& Column) {
    BindField(Column);
    const int index = IndexOf(Column);
    emit headerDataChanged(Qt::Horizontal, index, index);
    // With no rows the range would run from row 0 to row -1, so only the head is announced.
    if (FRowCount > 0) {
        emit dataChanged(this->index(0, index), this->index(FRowCount - 1, index));
    }
}

// ----- following the dataset -----

int TdxDBGridModel::RecordCount() const {
    TDataSet* dataSet = FDataLink.DataSet();
    if (!FDataLink.Active() || dataSet == nullptr) {
        return 0;
    }
    // A negative count from the dataset reads as no rows.
    return std::max(dataSet->RecordCount(), 0);
}

void TdxDBGridModel::Reset() {
    // Fields are rebound inside the reset, so the view never reads them half-done. FCurrentRow is
    // cleared, and UpdateCurrentRow(true) then signals even if the cursor's row is the same.
    beginResetModel();
    for (auto& column : FColumns) {
        BindField(*column);
    }
    FRowCount = RecordCount();
    FCurrentRow = -1;
    endResetModel();
    UpdateCurrentRow(true);
}

void TdxDBGridModel::DataSetChanged() {
    // Only a new record count needs a reset. With the same count, for example 50 records, the view
    // is told that the text of all 50 rows may have changed.
    if (RecordCount() != FRowCount) {
        Reset();
        return;
    }
    if (FRowCount > 0 && ColumnCount() > 0) {
        emit dataChanged(index(0, 0), index(FRowCount - 1, ColumnCount() - 1), {Qt::DisplayRole});
    }
    UpdateCurrentRow(false);
}

void TdxDBGridModel::RecordChanged(TField*) {
    // Only the current row repaints; the field argument does not narrow the range.
    if (FCurrentRow >= 0 && ColumnCount() > 0) {
        emit dataChanged(index(FCurrentRow, 0), index(FCurrentRow, ColumnCount() - 1),
                         {Qt::DisplayRole});
    }
}

void TdxDBGridModel::FieldRemoved(TField* Field) {
    for (size_t i = 0; i < FColumns.size(); ++i) {
        // Every column bound to the removed field lets go of it and keeps its label, so several
        // columns on one field are all cleared.
        if (FColumns[i]->FField == Field) {
            UnbindField(*FColumns[i]);
            const int column = static_cast<int>(i);
            emit headerDataChanged(Qt::Horizontal, column, column);
            if (FRowCount > 0) {
                emit dataChanged(index(0, column), index(FRowCount - 1, column));
            }
        }
    }
}

void TdxDBGridModel::UpdateCurrentRow(bool Always) {
    int row = -1;
    TDataSet* dataSet = FDataLink.DataSet();
    if (FDataLink.Active() && dataSet != nullptr && !dataSet->IsEmpty()) {
        // RecNo counts from 1, so record 5 is row 4. A number outside 1..FRowCount gives -1.
        row = dataSet->RecNo() - 1;
        if (row < 0 || row >= FRowCount) {
            row = -1;
        }
    }
    // Scroll notices pass false, so an unchanged row sends nothing. Reset passes true, so the view
    // always learns the row after a reset.
    if (row == FCurrentRow && !Always) {
        return;
    }
    FCurrentRow = row;
    emit CurrentRowChanged(row);
}

void TdxDBGridModel::MoveTo(int Row) {
    TDataSet* dataSet = FDataLink.DataSet();
    // A closed dataset, a row outside the table or the row already current moves nothing, so no
    // scroll events run.
    if (!FDataLink.Active() || dataSet == nullptr || Row < 0 || Row >= FRowCount ||
        Row == FCurrentRow) {
        return;
    }
    // A pending edit is posted first; the step count is taken from where the cursor then stands.
    dataSet->CheckBrowseMode();
    if (Row == 0) {
        dataSet->First();
    } else if (Row == FRowCount - 1) {
        dataSet->Last();
    } else {
        // From row 10 (RecNo 11) to row 3, this is MoveBy(3 - 10) = -7.
        dataSet->MoveBy(Row - (dataSet->RecNo() - 1));
    }
}

// ----- the model -----

bool TdxDBGridModel::IsCell(const QModelIndex& Index) const {
    // isValid already rejects negative rows and columns. The upper bounds use the counts the view
    // was told, not the dataset's live count.
    return Index.isValid() && Index.model() == this && Index.row() < FRowCount &&
           Index.column() < ColumnCount();
}

int TdxDBGridModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : FRowCount;
}

int TdxDBGridModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : ColumnCount();
}

QVariant TdxDBGridModel::data(const QModelIndex& Index, int Role) const {
    if (Role != Qt::DisplayRole || !IsCell(Index)) {
        return {};
    }
    const TField* field = FColumns[static_cast<size_t>(Index.column())]->Field();
    TDataSet* dataSet = FDataLink.DataSet();
    if (field == nullptr || dataSet == nullptr) {
        return QString();
    }
    std::string text;
    try {
        // The cell's record is row + 1. The field's text is read inside ReadRecordAt's callback,
        // while the dataset stands on that record.
        dataSet->ReadRecordAt(Index.row() + 1, [&] { text = field->DisplayText(); });
    } catch (const std::exception&) {
        // A cell that cannot be read shows nothing; painting goes on.
        return QString();
    }
    return ToScreenQString(text);
}

QVariant TdxDBGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Role != Qt::DisplayRole) {
        return {};
    }
    if (Orientation == Qt::Vertical) {
        // The indicator column marks the current row by drawing; its heads are empty.
        return Section >= 0 && Section < FRowCount ? QVariant(QString()) : QVariant();
    }
    if (Section < 0 || Section >= ColumnCount()) {
        return {};
    }
    return ToScreenQString(FColumns[static_cast<size_t>(Section)]->Caption());
}

Qt::ItemFlags TdxDBGridModel::flags(const QModelIndex& Index) const {
    if (!IsCell(Index)) {
        return Qt::NoItemFlags;
    }
    // Cells can be selected but carry no editable flag, so the view opens no editor.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
