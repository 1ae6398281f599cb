#include "platform/dbctrls/DBMemo.h"

#include "platform/sysutils/CodePage.h"

#include <QKeyEvent>

TDBMemo::TDBMemo(QWidget* Parent)
    : QPlainTextEdit(Parent)
    , FLink({[this] { return Text(); }, [this](const std::string& Value) { ShowText(Value); },
             [this](bool Value) { setReadOnly(Value); }}) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!FShowing) {
            FLink.Changed();
        }
    });
}

TDBMemo::~TDBMemo() = default;

std::string TDBMemo::Text() const {
    std::string text;
    for (char c : FromQString(toPlainText())) {
        if (c == '\n') {
            text += '\r';
        }
        text += c;
    }
    return text;
}

// Lines of the field's text may end with CR LF, CR or LF; the memo holds each as one line break.
void TDBMemo::ShowText(const std::string& Value) {
    std::string text;
    text.reserve(Value.size());
    for (size_t i = 0; i < Value.size(); ++i) {
        if (Value[i] == '\r') {
            text += '\n';
            if (i + 1 < Value.size() && Value[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += Value[i];
        }
    }
    struct TShowing {
        bool& Flag;
        ~TShowing() { Flag = false; }
    } showing{FShowing};
    FShowing = true;
    setPlainText(ToQString(text));
}

void TDBMemo::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && FLink.Reset()) {
        selectAll();
        Event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(Event);
}

void TDBMemo::focusOutEvent(QFocusEvent* Event) {
    FLink.Exit();
    QPlainTextEdit::focusOutEvent(Event);
}
