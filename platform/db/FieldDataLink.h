#pragma once
// TFieldDataLink: the data link of a control that shows one field. It binds the field of its
// FieldName whenever the dataset becomes active or its layout changes, and raises OnDataChange when
// it binds a field, loses it, and whenever the record, the records, the position or its own field's
// value change.

#include "platform/db/DataLink.h"

#include <string>

class TFieldDataLink : public TDataLink {
public:
    const std::string& FieldName() const { return FFieldName; }
    // Binds the field of that name at once while the dataset is active; fails with "Field '%s' not
    // found" (preceded by the dataset's name) when it has none, and then binds nothing.
    void SetFieldName(const std::string& Value);
    TField* Field() const { return FField; }

    // True when the link is not read-only and its field can be modified.
    bool CanModify() const;
    // True while the dataset is editing and the field can be modified.
    bool Editing() const { return FEditing; }
    // Puts the dataset into edit mode when the field can be modified; returns Editing().
    bool Edit();
    // The control's text differs from the field's value: the next UpdateData writes it.
    void Modified() { FModified = true; }
    // Shows the field's value again (OnDataChange) and forgets a pending change.
    void Reset() { RecordChanged(nullptr); }

    void SetOnDataChange(TFieldDataLinkEvent Value) { FOnDataChange = std::move(Value); }
    void SetOnEditingChange(TFieldDataLinkEvent Value) { FOnEditingChange = std::move(Value); }
    void SetOnUpdateData(TFieldDataLinkEvent Value) { FOnUpdateData = std::move(Value); }
    void SetOnActiveChange(TFieldDataLinkEvent Value) { FOnActiveChange = std::move(Value); }

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* AField) override;
    void UpdateData() override;
    void FieldRemoved(TField* AField) override;

private:
    void UpdateField();
    void SetField(TField* Value);
    void SetEditing(bool Value);

    std::string FFieldName;
    TField* FField = nullptr;
    bool FEditing = false;
    bool FModified = false;
    TFieldDataLinkEvent FOnDataChange;
    TFieldDataLinkEvent FOnEditingChange;
    TFieldDataLinkEvent FOnUpdateData;
    TFieldDataLinkEvent FOnActiveChange;
};
