#pragma once
// The seam where a person would act: every modal window, message box and common dialog goes
// through here. Without a responder the real Qt window runs and waits for a person. Tests install
// a responder that answers instead: it receives the window or dialog, may act on it (type, tick,
// choose an item, choose a file name) and returns what the person chose. Every message box shown
// is also written to a log, with its kind, caption and text, whether a responder answers or not.

#include "platform/forms/Controls.h"

#include <string>
#include <vector>

class TFileDialog;
class TForm;
class TPrintDialog;
class TPrinterSetupDialog;

// The kinds of message box: warning, error, information and question have their icon; mtCustom
// is the plain box without one.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64,
};

// A set of message box buttons.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(TMsgDlgBtn Button)
        : FBits(Button) {}
    constexpr bool Contains(TMsgDlgBtn Button) const { return (FBits & Button) != 0; }
    constexpr TMsgDlgButtons& operator<<(TMsgDlgBtn Button) {
        FBits |= Button;
        return *this;
    }
    friend constexpr TMsgDlgButtons operator|(TMsgDlgButtons A, TMsgDlgBtn B) { return A << B; }
    friend constexpr bool operator==(TMsgDlgButtons, TMsgDlgButtons) = default;

private:
    unsigned FBits = 0;
};

constexpr TMsgDlgButtons operator|(TMsgDlgBtn A, TMsgDlgBtn B) {
    return TMsgDlgButtons(A) << B;
}

// The modal result of a button.
TModalResult ButtonResult(TMsgDlgBtn Button);
// The button a person most likely presses: OK, else Yes, Retry, Ignore, No, Cancel, Abort.
TModalResult DefaultButton(TMsgDlgButtons Buttons);

// One message box as a person saw it. The text is the program's 8-bit text, unchanged.
struct TMessageRecord {
    TMsgDlgType Kind = mtCustom;
    std::string Caption;
    std::string Text;
    TMsgDlgButtons Buttons;
};

class TResponder {
public:
    virtual ~TResponder();

    // A modal window has just been shown. Act on it and return the modal result to close it with,
    // or mrNone when what you did closed it already. Asked again while the window stays open.
    // Answers Cancel unless overridden.
    virtual TModalResult ModalForm(TForm& Form);
    // A message box: the button pressed. Answers DefaultButton unless overridden.
    virtual TModalResult MessageBox(const TMessageRecord& Message);
    // An open or save dialog: choose a file name with SetFileName (and a filter with
    // SetFilterIndex), or in the real dialog that Dialog.QtDialog() shows, and return true, or
    // return false to cancel. Cancels unless overridden.
    virtual bool FileDialog(TFileDialog& Dialog);
    // The print dialog and the printer set-up dialog: choose as a person would, in the real dialog
    // that Dialog.QtDialog() shows (printer, file, paper and orientation) or on Printer() itself,
    // and return true to confirm, or return false to cancel. Cancel unless overridden.
    virtual bool PrintDialog(TPrintDialog& Dialog);
    virtual bool PrinterSetupDialog(TPrinterSetupDialog& Dialog);
};

// The responder in force, or nullptr for the real windows.
TResponder* Responder();
// Installs a responder (nullptr for the real windows) and returns the one it replaces.
TResponder* SetResponder(TResponder* Value);

// Installs a responder for its own lifetime, then puts back the one before.
class TResponderScope {
public:
    explicit TResponderScope(TResponder* Value)
        : FPrevious(SetResponder(Value)) {}
    ~TResponderScope() { SetResponder(FPrevious); }
    TResponderScope(const TResponderScope&) = delete;
    TResponderScope& operator=(const TResponderScope&) = delete;

private:
    TResponder* FPrevious;
};

// Every message box shown, oldest first.
const std::vector<TMessageRecord>& MessageLog();
void ClearMessageLog();
// Adds a message box to the log; the message box functions call it.
void LogMessage(const TMessageRecord& Message);
