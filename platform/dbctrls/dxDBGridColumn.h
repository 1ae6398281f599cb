#pragma once
// TdxDBGridColumn: one column of a TdxDBGrid: the field it shows, by name, and its width. Its
// head is the field's display label; while the dataset is closed, the label of the field declared
// beforehand under that name, else the label it showed last (the field name before it has shown
// one). A column whose field the dataset lacks shows empty cells.
// Columns are made by TdxDBGrid::CreateColumn and belong to the grid.

#include <string>

class TField;
class TdxDBGridModel;

class TdxDBGridColumn {
public:
    explicit TdxDBGridColumn(TdxDBGridModel& Model)
        : FModel(Model) {}
    TdxDBGridColumn(const TdxDBGridColumn&) = delete;
    TdxDBGridColumn& operator=(const TdxDBGridColumn&) = delete;

    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& Value);
    // The width in pixels (64 unless set; below 0 counts as 0) while the grid's automatic width
    // is off; with it on, the columns share the grid's width in proportion to their widths.
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    // The field shown, or nullptr while the dataset is closed or lacks it.
    TField* Field() const { return FField; }
    // The head: the field's display label, or without a field the label of the field declared
    // beforehand, or the label its last field had, or the field name.
    std::string Caption() const;

private:
    friend class TdxDBGridModel;

    TdxDBGridModel& FModel;
    std::string FFieldName;
    int FWidth = 64;
    TField* FField = nullptr;
    // The display label of the field last shown under this field name; empty before one.
    std::string FLastLabel;
};
