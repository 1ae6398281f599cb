/*
 * Keeps the process-wide responder pointer and the message log in function-local statics, and
 * supplies the base responder's default answers. SetResponder swaps the pointer and hands back the
 * old one so a caller can put it back. The log only grows through LogMessage until ClearMessageLog
 * empties it.
 */
#include "platform/forms/Responder.h"

namespace {

TResponder*& CurrentResponder() {
    static TResponder* responder = nullptr;
    return responder;
}

std::vector<TMessageRecord>& Log() {
    static std::vector<TMessageRecord> log;
    return log;
}

} // namespace

TModalResult ButtonResult(TMsgDlgBtn Button) {
    switch (Button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    }
    // A value naming no single button, such as bits combined by a cast, gives mrNone.
    return mrNone;
}

TModalResult DefaultButton(TMsgDlgButtons Buttons) {
    // The list order is the priority. With Yes, No and Cancel offered, Yes is found first and the
    // answer is mrYes.
    for (TMsgDlgBtn button : {mbOK, mbYes, mbRetry, mbIgnore, mbNo, mbCancel, mbAbort}) {
        if (Buttons.Contains(button)) {
            return ButtonResult(button);
        }
    }
    // An empty button set answers mrOk.
    return mrOk;
}

TResponder::~TResponder() = default;

TModalResult TResponder::ModalForm(TForm&) {
    return mrCancel;
}

TModalResult TResponder::MessageBox(const TMessageRecord& Message) {
    return DefaultButton(Message.Buttons);
}

bool TResponder::FileDialog(TFileDialog&) {
    return false;
}

bool TResponder::PrintDialog(TPrintDialog&) {
    return false;
}

bool TResponder::PrinterSetupDialog(TPrinterSetupDialog&) {
    return false;
}

TResponder* Responder() {
    return CurrentResponder();
}

TResponder* SetResponder(TResponder* Value) {
    TResponder* previous = CurrentResponder();
    CurrentResponder() = Value;
    return previous;
}

const std::vector<TMessageRecord>& MessageLog() {
    return Log();
}

void ClearMessageLog() {
    Log().clear();
}

void LogMessage(const TMessageRecord& Message) {
    Log().push_back(Message);
}
