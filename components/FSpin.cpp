/*
 * Keeps a number in a line edit's text and steps it with a child spin button and the arrow keys.
 * Both step paths go through Step, which reads Value from the text, adds the increment and passes
 * the sum to SetValue. SetValue clamps the sum with CheckValue and writes it back with Precision
 * decimals. Each typed character is checked with IsValidChar before the line edit sees it. Leaving
 * the control runs the exit callback and then rewrites an out-of-range value as a clamped one.
 */
#include "components/FSpin.h"

#include "components/Spin.h"
#include "platform/forms/Application.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/FormatSettings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

namespace {

// This is the button's size at construction. resizeEvent later stretches its height to the edit's
// and keeps this width.
constexpr int ButtonWidth = 15;
constexpr int ButtonHeight = 17;
// The system's window border height.
constexpr int BorderHeight = 1;

} // namespace

TFSpinEdit::TFSpinEdit(QWidget* Parent)
    : QLineEdit(Parent)
    , FButton(new TSpinButton(this)) { // child of the edit
    FButton->resize(ButtonWidth, ButtonHeight);
    FButton->SetOnUpClick([this] { UpClick(); });
    FButton->SetOnDownClick([this] { DownClick(); });
    // textChanged also fires for SetValue and setText, so every step runs the change callback too.
    connect(this, &QLineEdit::textChanged, this, Guarded([this] {
                if (FOnChange) {
                    FOnChange();
                }
            }));
    setText(QStringLiteral("0"));
    // This reserves room for the button before the first resize places it, so text never runs
    // under it.
    SetEditRect();
}

TFSpinEdit::~TFSpinEdit() = default;

void TFSpinEdit::SetEditorEnabled(bool Value) {
    FEditorEnabled = Value;
    // The editor takes no typing, cutting or pasting while it is disabled or read-only.
    setReadOnly(FReadOnly || !FEditorEnabled);
}

void TFSpinEdit::SetReadOnly(bool Value) {
    FReadOnly = Value;
    // This uses the same combined rule as SetEditorEnabled, so either flag alone makes the line
    // edit read-only.
    setReadOnly(FReadOnly || !FEditorEnabled);
}

std::string TFSpinEdit::Text() const {
    return FromQString(text());
}

void TFSpinEdit::SetText(const std::string& Value) {
    setText(ToQString(Value));
}

float TFSpinEdit::GetValue() const {
    double value = 0;
    // Text that does not parse reads as FMinValue, which is 0 unless set. So with Increment 1,
    // stepping up from such text writes 1.
    return TryStrToFloat(Text(), value) ? static_cast<float>(value) : FMinValue;
}

void TFSpinEdit::SetValue(float Value) {
    try {
        // The number is written in fixed format with FPrecision decimals. With Precision 2,
        // stepping 1.5 by 1 writes 2.50 where the decimal separator is a point.
        SetText(FloatToStrF(CheckValue(Value), TFloatFormat::ffFixed, 7, FPrecision));
    } catch (...) {
        // A value that cannot be written leaves the text as it was.
    }
}

float TFSpinEdit::CheckValue(float Value) const {
    // Equal limits mean no limits, so the defaults 0 and 0 let any value through. With limits 0
    // and 10, 12 becomes 10 and -3 becomes 0.
    if (FMinValue != FMaxValue) {
        if (Value < FMinValue) {
            return FMinValue;
        }
        if (Value > FMaxValue) {
            return FMaxValue;
        }
    }
    return Value;
}

bool TFSpinEdit::IsValidChar(char Key) const {
    const auto code = static_cast<unsigned char>(Key);
    // A character's position is not checked, so signs may appear anywhere, as in "1-2".
    bool valid = Key == '+' || Key == '-' || (Key >= '0' && Key <= '9') ||
                 Key == FormatSettings.DecimalSeparator || (code < 32 && Key != '\r');
    // With the editor disabled, only control characters other than backspace stay valid. Printable
    // keys and backspace are then refused, while Tab (code 9) still passes.
    if (!FEditorEnabled && valid && (code >= 32 || Key == '\b')) {
        valid = false;
    }
    return valid;
}

void TFSpinEdit::Step(float Amount) {
    // Only ReadOnly blocks stepping; a disabled editor still steps.
    if (FReadOnly) {
        QApplication::beep();
        return;
    }
    // The sum is clamped only after adding, so with limits 0 and 10 and Increment 3, stepping up
    // from 9 gives 10.
    SetValue(static_cast<float>(Value() + Amount));
}

void TFSpinEdit::UpClick() {
    Step(FIncrement);
}

void TFSpinEdit::DownClick() {
    Step(-FIncrement);
}

int TFSpinEdit::GetMinHeight() const {
    const int fontHeight = QFontMetrics(font()).height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    // A 16-pixel font with a 13-pixel application font gives 16 + 13/4 + 4 + 2 = 16 + 3 + 4 + 2 =
    // 25.
    return fontHeight + std::min(systemHeight, fontHeight) / 4 + 4 * BorderHeight + 2;
}

void TFSpinEdit::keyPressEvent(QKeyEvent* Event) {
    // Both arrow keys are consumed here, so the line edit never moves its cursor for them.
    if (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down) {
        if (Event->key() == Qt::Key_Up) {
            UpClick();
        } else {
            DownClick();
        }
        Event->accept();
        return;
    }
    // The characters typed; keys such as Delete and the arrows type none.
    const std::string typed =
        Event->key() == Qt::Key_Delete ? std::string() : FromQString(Event->text());
    // One bad character refuses the whole key with a beep. Keys that type nothing, such as Delete,
    // always reach the line edit.
    for (const char key : typed) {
        if (!IsValidChar(key)) {
            QApplication::beep();
            Event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TFSpinEdit::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    // Mouse focus is left alone so that the click can place the cursor.
    if (FAutoSelect && Event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
    if (FOnEnter) {
        RunGuarded(FOnEnter);
    }
}

void TFSpinEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    // A pop-up menu or another program taking the focus does not leave the control.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    // The exit callback runs before the clamping below, so it sees the value as typed.
    if (FOnExit) {
        RunGuarded(FOnExit);
    }
    const float value = Value();
    // Text that does not parse reads as FMinValue. CheckValue leaves that unchanged while MinValue
    // does not exceed MaxValue, so such text stays as typed.
    if (CheckValue(value) != value) {
        SetValue(value);
    }
}

void TFSpinEdit::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    const int minHeight = GetMinHeight();
    // The raised height brings a further resize event, and the button is placed in that event.
    if (height() < minHeight) {
        resize(width(), minHeight);
        return;
    }
    FButton->setGeometry(width() - FButton->width(), 0, FButton->width(), height());
    SetEditRect();
}

void TFSpinEdit::SetEditRect() {
    // With the default button the right margin is 15 + 2 = 17 pixels.
    setTextMargins(0, 0, FButton->width() + 2, 0);
}
