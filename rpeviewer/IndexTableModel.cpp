/*
 * Feeds the index display's grid through Qt's model interface. Cell is the one source of a cell's
 * text, for the grid (data) and for saving FileIndx.txt: an edit held in FEdits wins, else
 * IndexRecordCell formats the record. setData stores a changed text's bytes in FEdits and leaves
 * FRecords as read. flags makes column 0 read-only, and setData checks flags, so that column never
 * gains an edit. SetRecords swaps the records and drops all edits inside one model reset.
 */
#include "rpeviewer/IndexTableModel.h"

#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/StoredText.h"
#include "rpeviewer/IndexFile.h"

#include <QFont>

namespace {

// The bold font of the fixed row and column; the grid's own font gives the rest.
QVariant FixedFont() {
    QFont font;
    font.setBold(true);
    return font;
}

// Text at the cell's top left corner.
QVariant CellAlignment() {
    return static_cast<int>(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

TIndexTableModel::TIndexTableModel(QObject* Parent)
    : QAbstractTableModel(Parent) {}

void TIndexTableModel::SetRecords(std::vector<TIndexRecord> Records) {
    // Edits are keyed by row and column, so after a new record list they would land on other
    // records; hence they are cleared inside the same reset.
    beginResetModel();
    FRecords = std::move(Records);
    FEdits.clear();
    endResetModel();
}

std::string TIndexTableModel::Cell(int Row, int Column) const {
    // Column is the logical column, so an edit follows its column when the person drags it
    // elsewhere.
    const auto edit = FEdits.find({Row, Column});
    if (edit != FEdits.end()) {
        return edit->second;
    }
    return IndexRecordCell(FRecords[static_cast<size_t>(Row)], Column);
}

bool TIndexTableModel::IsCell(const QModelIndex& Index) const {
    // The model check turns away indexes of other models, whose row and column numbers mean
    // nothing here.
    return Index.isValid() && Index.model() == this && Index.row() < rowCount() &&
           Index.column() < IndexColumnCount;
}

int TIndexTableModel::rowCount(const QModelIndex& Parent) const {
    // A flat table: a valid parent has no child rows.
    return Parent.isValid() ? 0 : static_cast<int>(FRecords.size());
}

int TIndexTableModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : IndexColumnCount;
}

QVariant TIndexTableModel::data(const QModelIndex& Index, int Role) const {
    if (!IsCell(Index)) {
        return {};
    }
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return TStoredText(Cell(Index.row(), Index.column())).Shown();
    case Qt::FontRole:
        return Index.column() == 0 ? FixedFont() : QVariant();
    case Qt::TextAlignmentRole:
        return CellAlignment();
    default:
        return {};
    }
}

bool TIndexTableModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
    if (Role != Qt::EditRole || !IsCell(Index) || !(flags(Index) & Qt::ItemIsEditable)) {
        return false;
    }
    // A cell left as it was shown keeps its bytes; a changed one keeps the encoding of the text
    // it replaces (TStoredText).
    const std::string cell = Cell(Index.row(), Index.column());
    std::string bytes = TStoredText(cell).BytesFor(Value.toString());
    // Text shown unchanged adds no edit and sends no signal, so the cell is saved with its
    // original bytes.
    if (bytes == cell) {
        return true;
    }
    FEdits[{Index.row(), Index.column()}] = std::move(bytes);
    emit dataChanged(Index, Index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TIndexTableModel::flags(const QModelIndex& Index) const {
    if (!IsCell(Index)) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Index.column() == 0 ? shown : shown | Qt::ItemIsEditable;
}

QVariant TIndexTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Row titles and out-of-range sections go to the base class.
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= IndexColumnCount) {
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    }
    switch (Role) {
    case Qt::DisplayRole:
        return ToQString(IndexColumnTitles[static_cast<size_t>(Section)]);
    case Qt::FontRole:
        return FixedFont();
    case Qt::TextAlignmentRole:
        return CellAlignment();
    default:
        return {};
    }
}
