#include "platform/dbctrls/DBText.h"

#include "platform/dbctrls/FieldTextLink.h"

TDBText::TDBText(QWidget* Parent)
    : QLabel(Parent) {
    // A field's text is shown as it is: no rich text, no mnemonics.
    setTextFormat(Qt::PlainText);
    FDataLink.SetOnDataChange([this](TFieldDataLink*) { DataChange(); });
}

TDBText::~TDBText() = default;

void TDBText::SetDataField(const std::string& Value) {
    try {
        FDataLink.SetFieldName(Value);
    } catch (...) {
        // The link has let go of its field: the old value no longer belongs here.
        DataChange();
        throw;
    }
}

void TDBText::DataChange() {
    FCaption = TStoredText(ShownText(FDataLink.Field()));
    setText(FCaption.Shown());
}
