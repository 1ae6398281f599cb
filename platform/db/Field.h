#pragma once
// TField: one column of a dataset as the programs read and write it: its name, display label,
// visibility, position, size and the value it has in the dataset's active record.
// TStringField: a field of 8-bit text.
//
// A field either belongs to the dataset that made it at opening (one per field definition) or is
// declared beforehand, owned by a window or data module, and joined to the dataset with
// SetDataSet; the dataset binds such persistent fields to its field definitions by name.

#include "platform/classes/Component.h"
#include "platform/db/DBTypes.h"

#include <string>

class TField : public TComponent {
public:
    ~TField() override;

    TDataSet* DataSet() const { return FDataSet; }
    // Joins the field to a closed dataset (or leaves it, with nullptr). Fails on an open dataset
    // ("Cannot perform this operation on an open dataset"), on an empty field name ("Field name
    // missing") and on a name the dataset already has ("Duplicate field name '%s'"); the dataset's
    // name precedes each message.
    void SetDataSet(TDataSet* ADataSet);

    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& Value);
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    void SetSize(int Value);
    // The 1-based position of the field definition the field is bound to; 0 while unbound.
    int FieldNo() const { return FFieldNo; }

    // The field's caption for people: the label set, or the field name when none is set.
    std::string DisplayLabel() const;
    void SetDisplayLabel(const std::string& Value);
    std::string DisplayName() const { return DisplayLabel(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // The position in the dataset's field list; -1 without a dataset. Setting it moves the field
    // (clamped to the list).
    int Index() const { return FIndex; }
    void SetIndex(int Value);
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // True when the field is not read-only and its dataset can be modified.
    bool CanModify() const;

    // The value in the active record; an empty text when the record has no value.
    std::string AsString() const;
    // Writes the value into the active record; the dataset must be editing or inserting ("Dataset
    // not in edit or insert mode") and the field must not be read-only ("Field '%s' cannot be
    // modified").
    void SetAsString(const std::string& Value);
    std::string Text() const { return AsString(); }
    void SetText(const std::string& Value) { SetAsString(Value); }
    std::string DisplayText() const { return AsString(); }

    // Reads the value into Buffer (or only tests for one, with nullptr); false when the active
    // record has no value for the field.
    bool GetData(std::string* Buffer) const;
    // Writes Buffer (nullptr: an empty value) into the active record, with the checks of
    // SetAsString.
    void SetData(const std::string* Buffer);

protected:
    TField(TComponent* AOwner, TFieldType DataType, int Size);

private:
    friend class TDataSet;
    friend class TFields;

    void PropertyChanged(bool LayoutAffected);

    TDataSet* FDataSet = nullptr;
    std::string FFieldName;
    std::string FDisplayLabel;
    TFieldType FDataType;
    int FSize;
    int FFieldNo = 0;
    int FIndex = -1;
    bool FVisible = true;
    bool FReadOnly = false;
};

class TStringField : public TField {
public:
    // A text field of the class library's default size, 20.
    explicit TStringField(TComponent* AOwner);
};
