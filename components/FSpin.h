#pragma once
// TFSpinEdit: an edit box for one decimal number with up/down buttons at its right edge. The
// buttons and the up and down arrow keys add or subtract Increment; typing is limited to the
// characters of a number; the value can be kept between MinValue and MaxValue (no limits when
// the two are equal) and is shown with Precision decimals after each step. The value lives in
// the text: Value reads the text, SetValue rewrites it. Use it in a window description as a
// promoted QLineEdit (header "components/FSpin.h"); the settings are properties a description
// may set (stdset="0").

#include <QLineEdit>
#include <functional>
#include <string>

class TSpinButton;

class TFSpinEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(float MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(float MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(float Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Precision READ Precision WRITE SetPrecisionInt)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)

public:
    // Text "0", Increment 1, Precision 2, no limits, the editor enabled.
    explicit TFSpinEdit(QWidget* Parent = nullptr);
    ~TFSpinEdit() override;

    // Plain settings: changing them neither checks nor rewrites the text.
    float MinValue() const { return FMinValue; }
    void SetMinValue(float Value) { FMinValue = Value; }
    float MaxValue() const { return FMaxValue; }
    void SetMaxValue(float Value) { FMaxValue = Value; }
    float Increment() const { return FIncrement; }
    void SetIncrement(float Value) { FIncrement = Value; }
    unsigned char Precision() const { return FPrecision; }
    void SetPrecision(unsigned char Value) { FPrecision = Value; }
    // Whether the user may type, cut and paste; the buttons and arrow keys step either way.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value);
    // A read-only edit beeps at the buttons and arrow keys instead of stepping.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // Entering the edit from the keyboard or by program selects the whole text.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

    std::string Text() const;
    void SetText(const std::string& Value);

    // The text read as a number with the user's decimal separator, rounded to single precision;
    // MinValue when the text is no number.
    float Value() const { return GetValue(); }
    void SetValue(float Value);
    float GetValue() const;
    // Value clamped to the limits, when there are limits.
    float CheckValue(float Value) const;
    // Whether the character may be typed.
    virtual bool IsValidChar(char Key) const;
    virtual void UpClick();
    virtual void DownClick();
    // The smallest height the control accepts for its font.
    int GetMinHeight() const;

    TSpinButton* Button() const { return FButton; }

    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }
    void SetOnEnter(std::function<void()> Value) { FOnEnter = std::move(Value); }
    void SetOnExit(std::function<void()> Value) { FOnExit = std::move(Value); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SetPrecisionInt(int Value) { FPrecision = static_cast<unsigned char>(Value); }
    void SetEditRect();
    void Step(float Amount);

    float FMinValue = 0;
    float FMaxValue = 0;
    float FIncrement = 1.0f;
    unsigned char FPrecision = 2;
    TSpinButton* FButton; // child widget
    bool FEditorEnabled = true;
    bool FReadOnly = false;
    bool FAutoSelect = true;
    std::function<void()> FOnChange;
    std::function<void()> FOnEnter;
    std::function<void()> FOnExit;
};
