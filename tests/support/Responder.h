#pragma once
// The responder of the tests: it answers the modal windows, message boxes and dialogs of the
// code under test through the handlers a test sets. Without a handler a message box gets its
// default button, while a modal window or a dialog fails the test and is cancelled, so that
// nothing waits for a person. It installs itself for its lifetime; the test main keeps one
// without handlers for every test.

#include "platform/forms/Responder.h"

#include <functional>

class TTestResponder : public TResponder {
public:
    TTestResponder();
    ~TTestResponder() override;
    TTestResponder(const TTestResponder&) = delete;
    TTestResponder& operator=(const TTestResponder&) = delete;

    std::function<TModalResult(TForm&)> OnModalForm;
    std::function<TModalResult(const TMessageRecord&)> OnMessageBox;
    std::function<bool(TFileDialog&)> OnFileDialog;
    std::function<bool(TPrintDialog&)> OnPrintDialog;
    std::function<bool(TPrinterSetupDialog&)> OnPrinterSetupDialog;

    TModalResult ModalForm(TForm& Form) override;
    TModalResult MessageBox(const TMessageRecord& Message) override;
    bool FileDialog(TFileDialog& Dialog) override;
    bool PrintDialog(TPrintDialog& Dialog) override;
    bool PrinterSetupDialog(TPrinterSetupDialog& Dialog) override;

private:
    TResponder* FPrevious;
};
