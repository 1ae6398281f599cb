#pragma once
// TDBEdit: an edit box showing the value of one field of the current record in the characters of
// its file, in which a person may change that value. It follows its data source (every record move
// and data change shows the new value; empty while it has no field) and edits through the dataset
// as TFieldTextLink describes: typing puts the dataset into edit mode, leaving the box writes the
// text into the field of the current record, and Escape gives the change up. Use it in a window
// description as a promoted QLineEdit (header "platform/dbctrls/DBEdit.h") and bind it in the
// window's constructor with SetDataSource and SetDataField.

#include "platform/dbctrls/FieldTextLink.h"
#include "platform/sysutils/StoredText.h"

#include <QLineEdit>
#include <string>

class TDataSource;
class TField;

class TDBEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDBEdit(QWidget* Parent = nullptr);
    ~TDBEdit() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FLink.SetDataSource(Value); }
    const std::string& DataField() const { return FLink.DataField(); }
    // Fails with "Field '%s' not found" (preceded by the dataset's name) when the open dataset has
    // no such field; the box then shows nothing.
    void SetDataField(const std::string& Value) { FLink.SetDataField(Value); }
    TField* Field() const { return FLink.Field(); }

    // The text the box shows, in 8-bit form: the field's bytes while it shows their characters,
    // else what it shows in the encoding of the field's text (TStoredText).
    std::string Text() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TStoredText FShown; // the text the link showed last
    TFieldTextLink FLink;
};
