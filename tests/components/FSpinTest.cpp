// The decimal spin edit: steps from the buttons and arrow keys, clamping on leaving, the
// characters that may be typed, the disabled editor, read-only, and the minimum height.

#include "components/FSpin.h"
#include "components/Spin.h"
#include "platform/sysutils/FormatSettings.h"
#include "tests/components/KeyEvents.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

namespace {

// Drives TFSpinEdit with the events a user causes: spin-button clicks, key presses and typed text
// from KeyEvents.h, focus in and out, clipboard pastes and resizes, then reads the text it shows.
// TSettings and Apply set limits, step and decimals in one call; a minimum and maximum both 0
// leave the value unlimited. LeaveControl sends a tab focus-out straight to the control, which
// runs OnExit and the clamping without a real change of window focus.
void LeaveControl(TFSpinEdit& Edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&Edit, &out);
}

struct TSettings {
    float Min = 0;
    float Max = 0;
    float Increment = 1;
    int Precision = 2;
};

void Apply(TFSpinEdit& Edit, const TSettings& S) {
    Edit.SetMinValue(S.Min);
    Edit.SetMaxValue(S.Max);
    Edit.SetIncrement(S.Increment);
    Edit.SetPrecision(static_cast<unsigned char>(S.Precision));
}

TEST(FSpinEdit, ANewControlShowsZeroWithTheDefaultSettings) {
    TFSpinEdit edit;
    EXPECT_EQ(edit.Text(), "0");
    EXPECT_EQ(edit.Increment(), 1.0f);
    EXPECT_EQ(edit.Precision(), 2);
    EXPECT_TRUE(edit.EditorEnabled());
    // Minimum and maximum start equal, the no-limit setting the step cases use.
    EXPECT_EQ(edit.MinValue(), edit.MaxValue());
    EXPECT_TRUE(edit.Button()->UpButton()->autoRepeat());
    EXPECT_TRUE(edit.Button()->DownButton()->autoRepeat());
}

TEST(FSpinEdit, StepsShowTheValueWithPrecisionDecimalsAndClampToTheLimits) {
    struct TCase {
        const char* Name;
        TSettings Settings;
        std::string Start;
        int Steps; // positive: up clicks, negative: down clicks
        std::string Shown;
    };
    // Text that is no number is read as the minimum, so with limits 2 to 9 one step gives 3, shown
    // as 3.0 with one decimal; 123456789 + 1 is shown in exponent form with seven significant
    // digits.
    const TCase cases[] = {
        {"up from 0 by 0.1", {0, 0, 0.1f, 1}, "0", 1, "0.1"},
        {"down from 0 by 1", {0, 0, 1, 0}, "0", -1, "-1"},
        {"three down by 0.01", {0, 0, 0.01f, 2}, "0", -3, "-0.03"},
        {"no limits upwards", {0, 0, 1, 0}, "1000", 2, "1002"},
        {"up at the maximum", {1, 5, 1, 0}, "5", 1, "5"},
        {"down at the minimum", {1, 5, 1, 0}, "1", -1, "1"},
        {"starts from the text", {0, 0, 0.1f, 1}, "40.4", 1, "40.5"},
        {"text that is no number", {2, 9, 1, 1}, "abc", 1, "3.0"},
        {"many digits", {0, 0, 1, 0}, "123456789", 1, "1.234568E8"},
    };
    for (const TCase& c : cases) {
        TFSpinEdit edit;
        Apply(edit, c.Settings);
        edit.SetText(c.Start);
        // Each click adds or takes away Increment and then clamps to the limits.
        for (int i = 0; i < std::abs(c.Steps); ++i) {
            (c.Steps > 0 ? edit.Button()->UpButton() : edit.Button()->DownButton())->click();
        }
        EXPECT_EQ(edit.Text(), c.Shown) << c.Name;
    }
}

TEST(FSpinEdit, ArrowKeysStep) {
    TFSpinEdit edit;
    Apply(edit, {0, 0, 0.5f, 1});
    // Up, up, down by 0.5: 0.5 + 0.5 - 0.5 = 0.5.
    PressKey(&edit, Qt::Key_Up);
    PressKey(&edit, Qt::Key_Up);
    PressKey(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.Text(), "0.5");
}

TEST(FSpinEdit, LeavingClampsAValueOutsideTheLimitsAndKeepsOneInside) {
    struct TCase {
        TSettings Settings;
        std::string Typed;
        std::string AfterExit;
    };
    // Clamping happens only outside the limits; a value inside keeps its typed form, so 3.0 is not
    // reformatted, and text that is no number is left alone.
    const TCase cases[] = {
        {{1, 5, 1, 0}, "9", "5"},     {{1, 5, 1, 0}, "-2", "1"},  {{1, 5, 1, 0}, "3.0", "3.0"},
        {{1, 5, 1, 0}, "abc", "abc"}, {{0, 0, 1, 0}, "99", "99"}, {{0, 0, 1, 0}, "-99", "-99"},
    };
    for (const TCase& c : cases) {
        TFSpinEdit edit;
        Apply(edit, c.Settings);
        edit.SetText(c.Typed);
        std::string seenOnExit;
        edit.SetOnExit([&] { seenOnExit = edit.Text(); });
        LeaveControl(edit);
        // OnExit sees the typed text, so the handler runs before the clamp.
        EXPECT_EQ(seenOnExit, c.Typed);
        EXPECT_EQ(edit.Text(), c.AfterExit) << c.Typed;
    }
}

TEST(FSpinEdit, OnlyTheCharactersOfANumberCanBeTyped) {
    for (const char separator : {'.', ','}) {
        // Sets the decimal separator for this iteration only.
        TDecimalSeparatorScope scope(separator);
        TFSpinEdit edit;
        edit.clear();
        // With '.' as separator, -1a 2+.5x., keeps -12+.5.: letters and the space are dropped,
        // both dots pass and the comma is dropped; with ',' the dot is the one dropped.
        TypeText(&edit, QString("-1a 2+") + separator + "5x.,");
        // Return adds no character to the text.
        PressKey(&edit, Qt::Key_Return, "\r");
        EXPECT_EQ(edit.Text(), std::string("-12+") + separator + "5" + separator) << separator;
    }
}

TEST(FSpinEdit, BackspaceAndDeleteEditTheText) {
    TFSpinEdit edit;
    edit.SetText("123");
    edit.setCursorPosition(1);
    PressKey(&edit, Qt::Key_Backspace, "\b");
    PressKey(&edit, Qt::Key_Delete, "\x7f");
    // With the cursor after the 1, Backspace removes the 1 and Delete the 2.
    EXPECT_EQ(edit.Text(), "3");
}

TEST(FSpinEdit, PastedLettersAreAcceptedAndReadAsTheMinimum) {
    TFSpinEdit edit;
    Apply(edit, {2, 9, 1, 0});
    edit.clear();
    QApplication::clipboard()->setText("abc");
    // The paste skips the typing filter, so letters land in the text.
    PressKey(&edit, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), "abc");
    // Value reads text that is no number as the minimum.
    EXPECT_EQ(edit.Value(), 2.0f);
    edit.UpClick();
    EXPECT_EQ(edit.Text(), "3");
}

TEST(FSpinEdit, WithTheEditorDisabledOnlyTheStepsChangeTheText) {
    TFSpinEdit edit;
    Apply(edit, {0, 0, 1, 0});
    // With the editor off, typing, Backspace, Delete, cut and paste all leave 12, while the button
    // and the Up key each add 1.
    edit.SetEditorEnabled(false);
    edit.SetText("12");
    edit.setCursorPosition(1);
    TypeText(&edit, "3");
    PressKey(&edit, Qt::Key_Backspace, "\b");
    PressKey(&edit, Qt::Key_Delete, "\x7f");
    edit.selectAll();
    PressKey(&edit, Qt::Key_X, "\x18", Qt::ControlModifier);
    QApplication::clipboard()->setText("7");
    PressKey(&edit, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), "12");
    edit.Button()->UpButton()->click();
    PressKey(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), "14");
}

TEST(FSpinEdit, AReadOnlyControlDoesNotStep) {
    TFSpinEdit edit;
    // Read-only blocks the buttons and arrow keys as well as typing.
    edit.SetReadOnly(true);
    edit.Button()->UpButton()->click();
    PressKey(&edit, Qt::Key_Down);
    TypeText(&edit, "5");
    EXPECT_EQ(edit.Text(), "0");
}

TEST(FSpinEdit, EnteringFromTheKeyboardSelectsTheWholeTextAndAClickDoesNot) {
    for (const auto reason : {Qt::TabFocusReason, Qt::OtherFocusReason, Qt::MouseFocusReason}) {
        TFSpinEdit edit;
        edit.SetText("12.5");
        edit.setCursorPosition(1);
        bool entered = false;
        edit.SetOnEnter([&] { entered = true; });
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(&edit, &in);
        // Tab and other reasons select the whole text, a mouse click keeps the caret, and OnEnter
        // fires for all three.
        EXPECT_EQ(edit.selectedText().toStdString(), reason == Qt::MouseFocusReason ? "" : "12.5")
            << reason;
        EXPECT_TRUE(entered) << reason;
    }
}

TEST(FSpinEdit, AControlMadeLowerThanItsMinimumHeightGrowsBack) {
    TFSpinEdit edit;
    edit.resize(60, 22);
    edit.show();
    edit.resize(60, 4);
    // Once shown, a height below the minimum is pushed back up, while a taller height is kept.
    EXPECT_EQ(edit.height(), edit.GetMinHeight());
    EXPECT_GT(edit.GetMinHeight(), 4);
    edit.resize(60, 40);
    EXPECT_EQ(edit.height(), 40);
    // The 15-pixel button sits at the right edge, 60 - 15 = 45, and takes the full height.
    EXPECT_EQ(edit.Button()->geometry(), QRect(45, 0, 15, 40));
}

} // namespace
