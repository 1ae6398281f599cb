#include "platform/dbctrls/dxDBGridColumn.h"

#include "platform/db/Field.h"
#include "platform/dbctrls/dxDBGridModel.h"

void TdxDBGridColumn::SetFieldName(const std::string& Value) {
    if (Value != FFieldName) {
        FFieldName = Value;
        FModel.ColumnFieldChanged(*this);
    }
}

void TdxDBGridColumn::SetWidth(int Value) {
    if (Value != FWidth) {
        FWidth = Value;
        FModel.ColumnWidthChanged();
    }
}

int TdxDBGridColumn::Index() const {
    return FModel.IndexOf(*this);
}

std::string TdxDBGridColumn::Caption() const {
    return FField != nullptr ? FField->DisplayLabel() : FFieldName;
}
