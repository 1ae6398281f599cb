#pragma once
// TDBMemo: a multi-line box showing the text of one field of the current record in the characters
// of its file, wrapped at word boundaries to the box's width, in which a person may change that
// text. It follows its data source and edits through the dataset as TDBEdit does (see
// TFieldTextLink). Lines of the field's text end with CR LF, as the class library's memos keep
// them. Use it in a window description as a promoted QPlainTextEdit (header
// "platform/dbctrls/DBMemo.h") and bind it in the window's constructor with SetDataSource and
// SetDataField.

#include "platform/dbctrls/FieldTextLink.h"
#include "platform/sysutils/StoredText.h"

#include <QPlainTextEdit>
#include <string>

class TDataSource;
class TField;

class TDBMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* Parent = nullptr);
    ~TDBMemo() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FLink.SetDataSource(Value); }
    const std::string& DataField() const { return FLink.DataField(); }
    // Fails with "Field '%s' not found" (preceded by the dataset's name) when the open dataset has
    // no such field; the memo then shows nothing.
    void SetDataField(const std::string& Value) { FLink.SetDataField(Value); }
    TField* Field() const { return FLink.Field(); }

    // The text the memo shows, in 8-bit form, its lines joined with CR LF: the field's bytes while
    // the memo shows their characters unchanged, else what it shows in the encoding of the
    // field's text (TStoredText).
    std::string Text() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void ShowText(const std::string& Value);

    bool FShowing = false; // the memo is showing the field's text, not taking a person's edit
    TStoredText FShown;    // the text the link showed last
    TFieldTextLink FLink;
};
