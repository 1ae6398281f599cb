#pragma once
// TIndexTableModel: the records of FileIndx.dat as the index display's grid shows them, one row a
// record in the 14 columns of FileIndx.txt, the file name column fixed (bold, not editable). A
// cell's text is made when the grid asks for it and shown in its own characters; the cells the
// person changes are kept beside the records, which stay as they were read.

#include "rpeviewer/IndexRecord.h"

#include <QAbstractTableModel>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TIndexTableModel : public QAbstractTableModel {
public:
    explicit TIndexTableModel(QObject* Parent);

    // Shows these records, forgetting every edit.
    void SetRecords(std::vector<TIndexRecord> Records);
    // The text of a cell: the person's edit, else the record's.
    std::string Cell(int Row, int Column) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    // An index of one of the model's cells.
    bool IsCell(const QModelIndex& Index) const;

    std::vector<TIndexRecord> FRecords;
    // The edited cells by row and column.
    std::map<std::pair<int, int>, std::string> FEdits;
};
