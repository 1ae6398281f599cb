// Windows: modal runs answered by the responder, close handlers, the close box, Escape, hiding,
// and key events with the held shift keys.

#include "platform/forms/Form.h"
#include "platform/forms/Application.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/Responder.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A dialog with an edit and OK and Cancel buttons, as a window description would lay it out.
class TTestDialog : public TForm {
public:
    // Made as fkDialog; SetButtonModalResult ties each button to the result its click gives, so a
    // click on OK ends a modal run with mrOk.
    explicit TTestDialog(TComponent* AOwner)
        : TForm(AOwner, fkDialog) {
        SetCaption("Find Text");
        auto* layout = new QVBoxLayout(Widget());
        Edit = new QLineEdit(Widget());
        // FindControl in a responder finds the controls by these object names.
        Edit->setObjectName("txtFind");
        OK = new QPushButton("OK", Widget());
        OK->setObjectName("btnOK");
        Cancel = new QPushButton("Cancel", Widget());
        layout->addWidget(Edit);
        layout->addWidget(OK);
        layout->addWidget(Cancel);
        SetButtonModalResult(OK, mrOk);
        SetButtonModalResult(Cancel, mrCancel);
    }

    QLineEdit* Edit;
    QPushButton* OK;
    QPushButton* Cancel;
};

TEST(ModalWindow, TheResponderActsOnTheWindowAndItsButtonClosesIt) {
    TTestDialog dialog(nullptr);
    std::vector<TModalResult> seenOnClose;
    dialog.SetOnClose([&](TCloseAction&) { seenOnClose.push_back(dialog.ModalResult()); });
    bool activated = false;
    dialog.SetOnActivate([&] { activated = true; });
    TTestResponder responder;
    // Runs while the dialog is shown and modal, after OnActivate; it returns mrNone because the OK
    // click has already set the result.
    responder.OnModalForm = [&](TForm& form) {
        EXPECT_TRUE(activated);
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.Modal());
        form.FindControl<QLineEdit>("txtFind")->setText("QZT10-47");
        form.FindControl<QPushButton>("btnOK")->click();
        return mrNone;
    };
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.Edit->text(), "QZT10-47");
    // OnClose runs once, and by then the window already holds the result the button gave.
    EXPECT_EQ(seenOnClose, std::vector<TModalResult>{mrOk});
}

TEST(ModalWindow, ACloseHandlerMayKeepItOpenAndThePersonActsAgain) {
    TTestDialog dialog(nullptr);
    int refusals = 1;
    // Setting caNone refuses the first close only, so the modal run goes on and the responder is
    // asked a second time.
    dialog.SetOnClose([&](TCloseAction& action) {
        if (refusals > 0) {
            --refusals;
            action = caNone;
        }
    });
    int turns = 0;
    TTestResponder responder;
    responder.OnModalForm = [&](TForm& form) {
        ++turns;
        // Even after the refused mrOk of the first turn, the window's result is mrNone again when
        // the second turn starts.
        EXPECT_EQ(form.ModalResult(), mrNone);
        return mrOk;
    };
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(turns, 2);
}

TEST(ModalWindow, TheCloseBoxClosesWithCancel) {
    TTestDialog dialog(nullptr);
    TModalResult seen = mrNone;
    dialog.SetOnClose([&](TCloseAction&) { seen = dialog.ModalResult(); });
    TTestResponder responder;
    responder.OnModalForm = [](TForm& form) {
        // Closing the widget directly, as the close box does, ends the run with mrCancel, which
        // OnClose already sees.
        form.Widget()->close();
        return mrNone;
    };
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(seen, mrCancel);
}

// Escape presses the window's cancel button; a dialog without one closes as its close box would
// close it. A main window stays.
TEST(ModalWindow, EscapePressesTheCancelButtonOrClosesTheDialog) {
    const auto escape = [](TForm& Form) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Form.Widget(), &key);
    };
    TTestDialog dialog(nullptr);
    int closed = 0;
    dialog.SetOnClose([&](TCloseAction&) { ++closed; });
    TTestResponder responder;
    responder.OnModalForm = [&](TForm& form) {
        escape(form);
        // mrOk is returned only if Escape left the window modal, so the mrCancel expected below
        // shows that Escape alone ended the run.
        return form.Modal() ? mrOk : mrNone;
    };
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(closed, 1);

    // A cancel button that gives another result.
    QPushButton close("Close", dialog.Widget());
    // Any button can be made the cancel button: Escape now clicks Close, whose mrOk ends the run
    // and calls OnClose a second time.
    dialog.SetButtonModalResult(&close, mrOk);
    dialog.SetCancelButton(&close);
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(closed, 2);

    // Shown without waiting, the dialog closes too.
    TTestDialog modeless(nullptr);
    // Shown without a modal run, a dialog still hides on Escape, while the main window below stays
    // visible.
    modeless.Show();
    escape(modeless);
    EXPECT_FALSE(modeless.Visible());

    TForm main(nullptr, fkMainWindow);
    main.Show();
    escape(main);
    EXPECT_TRUE(main.Visible());
    main.Hide();
}

TEST(ModalWindow, AWindowThatHidesItselfEndsItsModalRun) {
    TTestDialog dialog(nullptr);
    TTestResponder responder;
    responder.OnModalForm = [](TForm& form) {
        // Hiding the window ends its modal run with mrCancel even though no result was set.
        form.Hide();
        return mrNone;
    };
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_FALSE(dialog.Visible());
}

TEST(ModalWindow, AMainWindowCanBeModalToo) {
    TForm window(nullptr, fkMainWindow);
    // A main-window form has a main window and no dialog widget, yet ShowModal still runs and
    // returns what SetModalResult set.
    ASSERT_NE(window.MainWindow(), nullptr);
    EXPECT_EQ(window.Dialog(), nullptr);
    TTestResponder responder;
    responder.OnModalForm = [](TForm& form) {
        form.SetModalResult(mrOk);
        return mrNone;
    };
    EXPECT_EQ(window.ShowModal(), mrOk);
}

TEST(ModalWindow, MisuseIsReported) {
    TTestDialog dialog(nullptr);
    // ShowModal on a window that is already visible throws, so the window must be hidden first.
    dialog.Show();
    try {
        dialog.ShowModal();
        ADD_FAILURE() << "a visible window went modal";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Cannot make a visible window modal");
    }
    dialog.Hide();

    TTestResponder responder;
    // A responder that neither sets a result nor closes the window makes ShowModal throw a message
    // naming the caption, and the window is left hidden.
    responder.OnModalForm = [](TForm&) { return mrNone; };
    try {
        dialog.ShowModal();
        ADD_FAILURE() << "a window left open returned";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "No answer closed the modal window Find Text");
    }
    EXPECT_FALSE(dialog.Visible());
}

TEST(Window, ClosingAsksTheHandlersAndHides) {
    TTestDialog dialog(nullptr);
    bool allow = false;
    // OnCloseQuery answers through canClose: while allow is false a click on the close box leaves
    // the window shown, and once it is true Close hides it.
    dialog.SetOnCloseQuery([&](bool& canClose) { canClose = allow; });
    dialog.Show();
    dialog.Widget()->close();
    EXPECT_TRUE(dialog.Visible());
    allow = true;
    dialog.Close();
    EXPECT_FALSE(dialog.Visible());
}

TEST(Window, AFailingCloseHandlerIsShownAndKeepsTheWindowOpen) {
    TTestDialog dialog(nullptr);
    // An exception out of OnClose is shown as an error box, and the window stays open.
    dialog.SetOnClose(
        [](TCloseAction&) { throw ERegistryException("Failed to set data for 'Associated'"); });
    dialog.Show();
    dialog.Widget()->close();
    EXPECT_TRUE(dialog.Visible());
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, "Failed to set data for 'Associated'");
}

// A control that counts the times it was painted.
class TPaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    // Raised by every paint event the widget receives.
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

TEST(Window, UpdatePaintsAWindowJustShownBeforeTheEventLoopRuns) {
    TTestDialog splash(nullptr);
    auto* picture = new TPaintCounter(splash.Widget());
    picture->setGeometry(0, 0, 40, 40);
    // Update on a hidden window paints nothing; once the window is shown, Update paints it at
    // once, without a turn of the event loop.
    splash.Update();
    EXPECT_EQ(picture->Paints, 0) << "a hidden window is not painted";

    splash.Show();
    splash.Update();
    EXPECT_GE(picture->Paints, 1) << "shown and painted while the program goes on with its work";
}

// Sends a key press and release to the widget, with the given modifiers held.
void TypeKey(QWidget* Widget, Qt::Key Key, Qt::KeyboardModifiers Modifiers, const QString& Text) {
    // Press and release carry the same key, modifiers and text, so OnKeyDown, OnKeyPress and
    // OnKeyUp handlers all see a consistent key.
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers, Text);
    QApplication::sendEvent(Widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Modifiers, Text);
    QApplication::sendEvent(Widget, &release);
}

TEST(WindowKeys, KeyPreviewSeesTheKeysOfTheControlsWithAltHeld) {
    TTestDialog dialog(nullptr);
    std::string released;
    std::vector<bool> alt;
    dialog.SetOnKeyUp([&](unsigned short& key, TShiftState shift) {
        // The key code arrives as Qt's key value, which for letters is the upper-case character,
        // hence "ZU" rather than "zu".
        released += static_cast<char>(key);
        alt.push_back(shift.Contains(ssAlt));
    });
    dialog.Show();

    TypeKey(dialog.Edit, Qt::Key_Z, Qt::AltModifier, "z");
    EXPECT_EQ(released, "") << "without KeyPreview the edit keeps its keys";

    // With KeyPreview the form sees the keys of its controls before they do, and the shift state
    // tells whether Alt was held.
    dialog.SetKeyPreview(true);
    TypeKey(dialog.Edit, Qt::Key_Z, Qt::AltModifier, "z");
    TypeKey(dialog.Edit, Qt::Key_U, Qt::NoModifier, "u");
    EXPECT_EQ(released, "ZU");
    EXPECT_EQ(alt, (std::vector<bool>{true, false}));
}

TEST(WindowKeys, AHandlerThatClearsTheKeyKeepsItFromTheControl) {
    TTestDialog dialog(nullptr);
    dialog.SetKeyPreview(true);
    // Under KeyPreview, setting key to 0 in the form's OnKeyPress keeps the letter out of the
    // edit, while the digit passes through.
    dialog.SetOnKeyPress([](char& key) {
        if (key >= 'a' && key <= 'z') {
            key = 0;
        }
    });
    dialog.Show();
    dialog.Edit->setFocus();
    TypeKey(dialog.Edit, Qt::Key_A, Qt::NoModifier, "a");
    TypeKey(dialog.Edit, Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(dialog.Edit->text(), "1");
}

} // namespace
