#include "platform/printers/PrintDialogs.h"

#include "platform/forms/QtSettingsAside.h"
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
    // The PDF file printer is listed beside the installed printers in both dialogs, and both show
    // the Properties button of the page where paper size and orientation are chosen.
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    return dialog;
}

TCommonPrintDialog::TCommonPrintDialog(TComponent* AOwner, bool Setup)
    : TComponent(AOwner)
    , FSetup(Setup) {}

TCommonPrintDialog::~TCommonPrintDialog() = default;

QPrintDialog& TCommonPrintDialog::QtDialog() {
    if (!FDialog) {
        FDialog = NewQtPrintDialog(FSetup);
        FDialog->show();
    }
    return *FDialog;
}

bool TCommonPrintDialog::Run() {
    // The dialog's button that chooses the PDF file opens Qt's file dialog, which would remember
    // its folder in the user's configuration folder.
    const TQtSettingsAside aside;
    bool accepted = false;
    if (Responder() == nullptr) {
        accepted = NewQtPrintDialog(FSetup)->exec() == QDialog::Accepted;
    } else {
        accepted = AskResponder();
        if (std::unique_ptr<QPrintDialog> dialog = std::move(FDialog)) {
            // The person's answer, given in the dialog the responder acted on.
            if (dialog->isVisible()) {
                if (accepted) {
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            }
            accepted = accepted && dialog->result() == QDialog::Accepted;
        }
    }
    // A confirmed dialog lets a PDF file named in it take the next job.
    if (accepted) {
        Printer()->DialogConfirmed();
    }
    return accepted;
}

bool TPrintDialog::AskResponder() {
    return Responder()->PrintDialog(*this);
}

bool TPrinterSetupDialog::AskResponder() {
    return Responder()->PrinterSetupDialog(*this);
}
