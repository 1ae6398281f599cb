#pragma once
// TFieldTextLink: what TDBEdit and TDBMemo share. It follows one field through a field data link,
// shows the field's text in its control, and turns a person's typing into a change of the field:
// the first change of a browsed record puts the dataset into edit mode (keeping what was typed),
// and the text is written into the field when the control loses the focus or the dataset posts or
// moves. The change lives in the dataset's record; posting it is the dataset's affair.
//
// The control accepts typing only while its field can be changed: without a field (no data
// source, a closed dataset, an unknown field name) or with a read-only field it is read-only.

#include "platform/db/FieldDataLink.h"

#include <functional>
#include <string>

class TDataSource;
class TField;

class TFieldTextLink {
public:
    // How the link reaches its control: the control's text and showing a text, both in the
    // field's own 8-bit form, and whether the control accepts typing.
    struct TControl {
        std::function<std::string()> Text;
        std::function<void(const std::string&)> SetText;
        std::function<void(bool)> SetReadOnly;
    };

    explicit TFieldTextLink(TControl Control);
    TFieldTextLink(const TFieldTextLink&) = delete;
    TFieldTextLink& operator=(const TFieldTextLink&) = delete;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink.FieldName(); }
    // Fails with "Field '%s' not found" when the open dataset has no such field.
    void SetDataField(const std::string& Value);
    TField* Field() const { return FDataLink.Field(); }

    // The person changed the control's text. Puts a browsed dataset into edit mode and marks the
    // change; when the field cannot be changed, the control shows the field's value again.
    void Changed();
    // Escape: the control shows the field's value again. False when the text already was the
    // field's value, so that the key may serve the window (a dialog's Cancel).
    bool Reset();
    // The control loses the focus: a change is written into the field. A failure is shown by the
    // application and the text stays, so that the person can correct it.
    void Exit();

private:
    void DataChange();
    void UpdateData();
    void UpdateReadOnly();
    std::string FieldText() const;

    TControl FControl;
    TFieldDataLink FDataLink;
    bool FEntering = false; // entering edit mode for a change already typed: keep the text
};

// The text a control shows for the field: its text while it is edited, else its display text.
// Without a field, and for a value that cannot be read (its record's line is short of fields), it
// is empty, so that the control follows its record like the others; whoever moved to the record
// reports the failure.
std::string ShownText(const TField* Field, bool Editing = false);
