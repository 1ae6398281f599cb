/*
 * Ties one control to one named field. It binds the field when the dataset becomes active or
 * changes its layout, tracks whether the control may edit the field, and writes the control's
 * pending text back through OnUpdateData.
 */
#include "platform/db/FieldDataLink.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

void TFieldDataLink::SetFieldName(const std::string& Value) {
    if (Value != FFieldName) {
        FFieldName = Value;
        UpdateField();
    }
}

bool TFieldDataLink::CanModify() const {
    return !ReadOnly() && FField != nullptr && FField->CanModify();
}

bool TFieldDataLink::Edit() {
    if (CanModify()) {
        TDataLink::Edit();
    }
    // Returns FEditing, which EditingChanged updates when the dataset's state changes.
    return FEditing;
}

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    if (FOnActiveChange) {
        FOnActiveChange(this);
    }
}

void TFieldDataLink::EditingChanged() {
    SetEditing(TDataLink::Editing() && CanModify());
}

void TFieldDataLink::LayoutChanged() {
    UpdateField();
}

void TFieldDataLink::RecordChanged(TField* AField) {
    // nullptr means the whole record changed, and a change to another field is ignored. In both
    // matching cases the control's pending text is discarded.
    if (AField == nullptr || AField == FField) {
        if (FOnDataChange) {
            FOnDataChange(this);
        }
        FModified = false;
    }
}

void TFieldDataLink::UpdateData() {
    if (FModified) {
        // FModified is cleared even when no field is bound, so the pending text is dropped.
        if (FField != nullptr && FOnUpdateData) {
            FOnUpdateData(this);
        }
        FModified = false;
    }
}

void TFieldDataLink::FieldRemoved(TField* AField) {
    if (AField == FField) {
        SetField(nullptr);
    }
}

void TFieldDataLink::UpdateField() {
    if (Active() && !FFieldName.empty()) {
        // Forgetting the old field first makes binding the same field again a change too, and
        // leaves no field bound when the name is not found.
        FField = nullptr;
        SetField(DataSet()->FieldByName(FFieldName));
    } else {
        SetField(nullptr);
    }
}

void TFieldDataLink::SetField(TField* Value) {
    if (FField != Value) {
        FField = Value;
        // Editability is settled before OnDataChange, so the control shows the new field with the
        // right editing state.
        EditingChanged();
        RecordChanged(nullptr);
    }
}

void TFieldDataLink::SetEditing(bool Value) {
    if (FEditing != Value) {
        FEditing = Value;
        // Entering or leaving edit mode discards any pending text.
        FModified = false;
        if (FOnEditingChange) {
            FOnEditingChange(this);
        }
    }
}
