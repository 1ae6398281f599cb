/*
 * Implements a field's properties and its value access on top of its dataset. Structural changes
 * (joining a dataset, renaming, resizing) require the dataset to be closed. Values are read and
 * written for the active record through the dataset's GetFieldData and SetFieldData. Display
 * changes raise deLayoutChange while the dataset is open.
 */
#include "platform/db/Field.h"

#include "platform/db/DBConsts.h"
#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Fields.h"

TField::TField(TComponent* AOwner, TFieldType DataType, int Size)
    : TComponent(AOwner)
    , FDataType(DataType)
    , FSize(Size) {}

TField::~TField() {
    if (FDataSet != nullptr) {
        // Lets the dataset drop its references before the field is gone.
        FDataSet->FieldDestroying(this);
    }
}

void TField::SetDataSet(TDataSet* ADataSet) {
    if (ADataSet == FDataSet) {
        return;
    }
    // Every check runs before either list changes, so a failure leaves the field where it was.
    // FDataSet is not written in this method.
    if (FDataSet != nullptr) {
        FDataSet->CheckInactive();
    }
    if (ADataSet != nullptr) {
        ADataSet->CheckInactive();
        ADataSet->CheckFieldName(FFieldName);
    }
    if (FDataSet != nullptr) {
        FDataSet->Fields()->Remove(this);
    }
    if (ADataSet != nullptr) {
        ADataSet->Fields()->Add(this);
    }
}

void TField::SetFieldName(const std::string& Value) {
    if (Value == FFieldName) {
        return;
    }
    if (FDataSet != nullptr) {
        FDataSet->CheckInactive();
        TField* other = FDataSet->FindField(Value);
        // The field may match itself, so a new name that FindField resolves to this same field is
        // allowed.
        if (other != nullptr && other != this) {
            DatabaseError(Format(SDuplicateFieldName, Value.c_str()), FDataSet);
        }
    }
    FFieldName = Value;
}

void TField::SetSize(int Value) {
    if (FDataSet != nullptr) {
        FDataSet->CheckInactive();
    }
    FSize = Value;
}

std::string TField::DisplayLabel() const {
    return FDisplayLabel.empty() ? FFieldName : FDisplayLabel;
}

void TField::SetDisplayLabel(const std::string& Value) {
    if (Value != FDisplayLabel) {
        FDisplayLabel = Value;
        PropertyChanged(true);
    }
}

void TField::SetVisible(bool Value) {
    if (Value != FVisible) {
        FVisible = Value;
        PropertyChanged(true);
    }
}

void TField::SetIndex(int Value) {
    if (FDataSet != nullptr) {
        FDataSet->Fields()->SetFieldIndex(this, Value);
    }
}

bool TField::CanModify() const {
    // False when the field has no dataset.
    return !FReadOnly && FDataSet != nullptr && FDataSet->CanModify();
}

std::string TField::AsString() const {
    std::string value;
    // A missing value gives empty text, whatever GetData left in the buffer.
    if (!GetData(&value)) {
        value.clear();
    }
    return value;
}

void TField::SetAsString(const std::string& Value) {
    SetData(&Value);
}

bool TField::GetData(std::string* Buffer) const {
    if (FDataSet == nullptr) {
        DatabaseError(Format(SDataSetMissing, DisplayName().c_str()));
    }
    return FDataSet->GetFieldData(this, Buffer);
}

void TField::SetData(const std::string* Buffer) {
    if (FDataSet == nullptr) {
        DatabaseError(Format(SDataSetMissing, DisplayName().c_str()));
    }
    // The checks run in this order: dataset present, field writable, dataset editing. The value is
    // written only after all three pass.
    if (FReadOnly) {
        DatabaseError(Format(SFieldReadOnly, DisplayName().c_str()));
    }
    FDataSet->CheckEditing();
    FDataSet->SetFieldData(this, Buffer);
}

void TField::PropertyChanged(bool LayoutAffected) {
    // Changes made while the dataset is closed, or that do not affect the layout, send nothing.
    if (FDataSet != nullptr && FDataSet->Active() && LayoutAffected) {
        FDataSet->DataEvent(deLayoutChange);
    }
}

TStringField::TStringField(TComponent* AOwner)
    : TField(AOwner, ftString, 20) {}
