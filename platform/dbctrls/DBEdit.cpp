/*
 * Wires a QLineEdit to a TFieldTextLink. The link reads the box's text as bytes through FShown,
 * shows a field's text by keeping it in FShown and displaying its shown form, and sets read-only.
 * Escape and focus loss are handed to the link.
 */
#include "platform/dbctrls/DBEdit.h"

#include <QKeyEvent>

TDBEdit::TDBEdit(QWidget* Parent)
    : QLineEdit(Parent)
    , FLink({[this] { return Text(); },
             [this](const std::string& Value) {
                 FShown = TStoredText(Value);
                 setText(FShown.Shown());
             },
             [this](bool Value) { setReadOnly(Value); }}) {
    // Only a person's edits count as changes; the texts the link shows do not.
    connect(this, &QLineEdit::textEdited, this, [this] { FLink.Changed(); });
}

TDBEdit::~TDBEdit() = default;

std::string TDBEdit::Text() const {
    return FShown.BytesFor(text());
}

void TDBEdit::keyPressEvent(QKeyEvent* Event) {
    // Escape is consumed only when Reset gave up a change; otherwise the key goes on to QLineEdit
    // and the window.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && FLink.Reset()) {
        selectAll();
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TDBEdit::focusOutEvent(QFocusEvent* Event) {
    FLink.Exit();
    QLineEdit::focusOutEvent(Event);
}
