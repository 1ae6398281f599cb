#include "platform/dbctrls/dxDBGridColumn.h"

#include "platform/db/Field.h"
#include "platform/dbctrls/dxDBGridModel.h"

#include <algorithm>

void TdxDBGridColumn::SetFieldName(const std::string& Value) {
    if (Value != FFieldName) {
        FFieldName = Value;
        // The field shown before, and its label, go with its name.
        FField = nullptr;
        FLastLabel.clear();
        FModel.ColumnFieldChanged(*this);
    }
}

void TdxDBGridColumn::SetWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value != FWidth) {
        FWidth = Value;
        FModel.ColumnWidthChanged();
    }
}

std::string TdxDBGridColumn::Caption() const {
    if (FField != nullptr) {
        return FField->DisplayLabel();
    }
    // A field declared beforehand keeps its label while its dataset is closed, also when the
    // dataset has never opened.
    if (const TField* declared = FModel.DeclaredField(FFieldName)) {
        return declared->DisplayLabel();
    }
    return FLastLabel.empty() ? FFieldName : FLastLabel;
}
