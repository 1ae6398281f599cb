#pragma once
// TForm: the base of every window. A form holds the Qt window it shows, a dialog (QDialog) or a
// main window with menu bar, tool bars and status bar (QMainWindow), and the window class lays
// out its controls on it from its Qt Designer description:
//
//     class TfrmFindRecord : public TForm {
//     public:
//         explicit TfrmFindRecord(TComponent* AOwner)
//             : TForm(AOwner, fkDialog), FUi(std::make_unique<Ui::TfrmFindRecord>()) {
//             FUi->setupUi(Dialog());
//             SetButtonModalResult(FUi->btnOK, mrOk);
//         }
//     private:
//         std::unique_ptr<Ui::TfrmFindRecord> FUi;
//     };
//
// The form gives the window the behaviour the programs rely on: Show and ShowModal (which returns
// the modal result), a non-zero modal result closing a modal window, the close box (and, in a
// dialog, Escape) closing it with Cancel, close handlers that may keep it open, key events with the
// held shift keys (seen before the controls when KeyPreview is on) and its hint. Event handlers run
// guarded: an exception they raise is shown by the application and goes no further.

#include "platform/classes/Component.h"
#include "platform/forms/Controls.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QAbstractButton;
class QDialog;
class QEventLoop;
class QMainWindow;

enum TFormKind { fkDialog, fkMainWindow };

class TForm : public TComponent {
public:
    explicit TForm(TComponent* AOwner, TFormKind Kind = fkDialog);
    ~TForm() override;

    // The window; Dialog() or MainWindow() as its kind is, the other nullptr.
    QWidget* Widget() const { return FWindow.get(); }
    QDialog* Dialog() const;
    QMainWindow* MainWindow() const;
    // The control of that object name on the window; fails with EComponentError when there is
    // none of that type.
    template <class T>
    T* FindControl(const std::string& Name) const {
        T* control = FWindow->findChild<T*>(QString::fromStdString(Name));
        if (control == nullptr) {
            ControlNotFound(Name);
        }
        return control;
    }

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    // The window's hint; its long part (after a "|", or all of it) is what the application's
    // hint shows over the window's background.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);

    bool Visible() const;
    void Show();
    // Hides the window without the close handlers. A modal window so hidden ends its modal run
    // with its modal result, Cancel when none is set.
    void Hide();
    // Closes as the close box does: a modal window gets the modal result Cancel; another window
    // asks OnCloseQuery and OnClose and then hides (or ends the program when it is the main
    // window).
    void Close();
    // Asks OnCloseQuery whether the window may close.
    bool CloseQuery();
    void BringToFront();
    // Paints the window at once, without going back to the event loop: a window just shown is
    // first given up to a second (taking no input) to come up on the screen, since a window the
    // screen does not show yet cannot be painted.
    void Update();
    // Shows the window modally and returns when it closes, with its modal result. Fails with
    // EInvalidOperation "Cannot make a visible window modal" when it is already shown.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    // A non-zero result closes a modal window (the close handlers may keep it open, which sets
    // the result back to mrNone).
    void SetModalResult(TModalResult Value);
    bool Modal() const { return FModalOpen; }
    // Frees the form once the event that is running has been handled.
    void Release();

    void SetKeyPreview(bool Value);
    void SetPosition(TPosition Value) { FPosition = Value; }

    // The outer size, frame included.
    int Width() const;
    void SetWidth(int Value);
    void SetHeight(int Value);
    int ClientWidth() const;
    int ClientHeight() const;

    // Escape presses this button (while it is enabled); a dialog without one closes on Escape as
    // its close box would close it.
    void SetCancelButton(QAbstractButton* Button) { FCancelButton = Button; }
    // Clicking the button sets the window's modal result.
    void SetButtonModalResult(QAbstractButton* Button, TModalResult Result);

    void SetOnShow(std::function<void()> Value) { FOnShow = std::move(Value); }
    void SetOnActivate(std::function<void()> Value) { FOnActivate = std::move(Value); }
    void SetOnResize(std::function<void()> Value) { FOnResize = std::move(Value); }
    void SetOnClose(std::function<void(TCloseAction&)> Value) { FOnClose = std::move(Value); }
    void SetOnCloseQuery(std::function<void(bool&)> Value) { FOnCloseQuery = std::move(Value); }
    // Key codes as in Controls.h; setting Key to 0 keeps the key from the control.
    void SetOnKeyUp(std::function<void(unsigned short&, TShiftState)> Value) {
        FOnKeyUp = std::move(Value);
    }
    // The typed character; setting it to 0 keeps it from the control.
    void SetOnKeyPress(std::function<void(char&)> Value) { FOnKeyPress = std::move(Value); }

private:
    class TFormDialog;
    class TFormFilter;
    friend class TFormDialog;
    friend class TFormFilter;
    friend class TApplication;

    [[noreturn]] static void ControlNotFound(const std::string& Name);
    void DialogDone(int Result);
    void CloseModal();
    void EndModal();
    void PlaceOnScreen();
    // True when the key event was handled and goes no further.
    bool KeyEvent(class QKeyEvent* Event);
    void EscapePressed();

    std::unique_ptr<QWidget> FWindow;
    std::unique_ptr<TFormFilter> FFilter;
    std::unique_ptr<TFormFilter> FKeyFilter;
    std::string FHint;
    TModalResult FModalResult = mrNone;
    bool FModalOpen = false;
    bool FClosing = false;
    QEventLoop* FModalLoop = nullptr;
    bool FKeyPreview = false;
    TPosition FPosition = poDesigned;
    QAbstractButton* FCancelButton = nullptr;
    std::shared_ptr<bool> FAlive;

    std::function<void()> FOnShow;
    std::function<void()> FOnActivate;
    std::function<void()> FOnResize;
    std::function<void(TCloseAction&)> FOnClose;
    std::function<void(bool&)> FOnCloseQuery;
    std::function<void(unsigned short&, TShiftState)> FOnKeyUp;
    std::function<void(char&)> FOnKeyPress;
};
