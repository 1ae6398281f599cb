/*
 * Installs itself as the current responder on construction and puts back the responder it replaced
 * on destruction, so nested instances must end in reverse order. Each request goes to its handler
 * when one is set. Without a handler, a message box falls back to the base responder, and every
 * other request records a failure and declines.
 */
#include "tests/support/Responder.h"

#include "platform/forms/FileDialogs.h"
#include "platform/forms/Form.h"

#include <gtest/gtest.h>

TTestResponder::TTestResponder()
    : FPrevious(SetResponder(this)) {}

TTestResponder::~TTestResponder() {
    SetResponder(FPrevious);
}

TModalResult TTestResponder::ModalForm(TForm& Form) {
    if (OnModalForm) {
        return OnModalForm(Form);
    }
    ADD_FAILURE() << "Unexpected modal window \"" << Form.Caption() << "\"";
    // mrCancel lets the code under test go on as if the window had been closed.
    return mrCancel;
}

TModalResult TTestResponder::MessageBox(const TMessageRecord& Message) {
    return OnMessageBox ? OnMessageBox(Message) : TResponder::MessageBox(Message);
}

bool TTestResponder::FileDialog(TFileDialog& Dialog) {
    if (OnFileDialog) {
        return OnFileDialog(Dialog);
    }
    ADD_FAILURE() << "Unexpected file dialog \"" << Dialog.Title() << "\"";
    return false;
}

bool TTestResponder::PrintDialog(TPrintDialog& Dialog) {
    if (OnPrintDialog) {
        return OnPrintDialog(Dialog);
    }
    ADD_FAILURE() << "Unexpected print dialog";
    return false;
}

bool TTestResponder::PrinterSetupDialog(TPrinterSetupDialog& Dialog) {
    if (OnPrinterSetupDialog) {
        return OnPrinterSetupDialog(Dialog);
    }
    ADD_FAILURE() << "Unexpected printer set-up dialog";
    return false;
}
