#include "platform/printers/PrintDialogs.h"

#include "platform/forms/Responder.h"
#include "platform/printers/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace {

constexpr const char* SPrintSetup = "Print Setup";

// A confirmed dialog lets a PDF file named in it take the next job.
bool Confirmed(bool Accepted) {
    if (Accepted) {
        Printer()->DialogConfirmed();
    }
    return Accepted;
}

} // namespace

std::unique_ptr<QPrintDialog> NewQtPrintDialog(bool Setup) {
    auto dialog =
        std::make_unique<QPrintDialog>(Printer()->QtPrinter(), QApplication::activeWindow());
    if (Setup) {
        // Printer, file and paper, confirmed with OK; no choice of pages.
        dialog->setWindowTitle(QString::fromLatin1(SPrintSetup));
        dialog->setOptions(QAbstractPrintDialog::PrintDialogOptions());
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok)) {
                ok->setText(QStringLiteral("OK"));
            }
        }
    }
    // The PDF file printer is listed beside the installed printers in both dialogs.
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog;
}

bool TPrintDialog::Execute() {
    TResponder* responder = Responder();
    return Confirmed(responder != nullptr ? responder->PrintDialog(*this)
                                          : NewQtPrintDialog(false)->exec() == QDialog::Accepted);
}

bool TPrinterSetupDialog::Execute() {
    TResponder* responder = Responder();
    return Confirmed(responder != nullptr ? responder->PrinterSetupDialog(*this)
                                          : NewQtPrintDialog(true)->exec() == QDialog::Accepted);
}
