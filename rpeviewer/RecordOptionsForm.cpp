/*
 * Base of the record option dialogs: a modal dialog centred on the main window whose list view
 * gets the record's row before showing and is emptied on close, so rows do not pile up from one
 * use to the next.
 */
#include "rpeviewer/RecordOptionsForm.h"

#include "platform/sysutils/CodePage.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>

TRecordOptionsForm::TRecordOptionsForm(TComponent* AOwner)
    : TForm(AOwner, fkDialog) {
    SetPosition(poMainFormCenter);
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
}

// Must run before Execute, AddRecordItem or any close, which all use FList.
void TRecordOptionsForm::BindControls(QTreeWidget* List, QAbstractButton* OK,
                                      QAbstractButton* Cancel) {
    FList = List;
    FList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SetButtonModalResult(OK, mrOk);
    SetButtonModalResult(Cancel, mrCancel);
    SetCancelButton(Cancel);
}

bool TRecordOptionsForm::Execute(const TIndexRecord& Rec) {
    AddRecordItem(Rec);
    return ShowModal() == mrOk;
}

void TRecordOptionsForm::AddRecordItem(const TIndexRecord& Rec) {
    FList->addTopLevelItem(
        new QTreeWidgetItem(QStringList{ToScreenQString(Rec.ModNum), ToScreenQString(Rec.RpeNum)}));
}

void TRecordOptionsForm::FormClose(TCloseAction&) {
    FList->clear();
}
