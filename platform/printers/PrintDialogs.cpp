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

} // namespace

bool TPrintDialog::Execute() {
    if (TResponder* responder = Responder()) {
        return responder->PrintDialog(*this);
    }
    QPrintDialog dialog(Printer()->QtPrinter(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool TPrinterSetupDialog::Execute() {
    if (TResponder* responder = Responder()) {
        return responder->PrinterSetupDialog(*this);
    }
    // The print dialog without the choice of pages, confirmed with OK: printer, file and paper.
    QPrintDialog dialog(Printer()->QtPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromLatin1(SPrintSetup));
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
    }
    return dialog.exec() == QDialog::Accepted;
}
