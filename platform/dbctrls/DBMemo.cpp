#include "platform/dbctrls/DBMemo.h"

#include <QKeyEvent>
#include <QTextDocument>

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
    // The raw text keeps the no-break spaces that the plain text turns into blanks; a line
    // ended within its paragraph (Shift+Enter) ends as every other line does.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return FShown.BytesFor(text);
}

// Lines of the field's text may end with CR LF, CR or LF; the memo holds each as one line break.
void TDBMemo::ShowText(const std::string& Value) {
    FShown = TStoredText(Value);
    QString text = FShown.Shown();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    struct TShowing {
        bool& Flag;
        ~TShowing() { Flag = false; }
    } showing{FShowing};
    FShowing = true;
    setPlainText(text);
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
