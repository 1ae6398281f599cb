/*
 * Shows a drive box above a folder list, modally. Changing the drive moves the list; OK copies the
 * list's open folder into FChoice and closes, while Cancel closes and leaves FChoice empty.
 */
#include "rpeviewer/DirectorySelect.h"

#include "platform/forms/Application.h"
#include "platform/forms/DirectoryListBox.h"
#include "platform/forms/DriveComboBox.h"

#include "ui_DirectorySelect.h"

#include <QPushButton>

TDirectorySelect* DirectorySelect = nullptr;

TDirectorySelect::TDirectorySelect(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TDirectorySelect>()) {
    FUi->setupUi(Dialog());
    DirectoryListBox1 = FUi->DirectoryListBox1;
    DriveComboBox1 = FUi->DriveComboBox1;
    OKBtn = FUi->OKBtn;
    CancelBtn = FUi->CancelBtn;
    SetPosition(poDesktopCenter);
    // The drive box starts at the drive of the folder the list opens with.
    DriveComboBox1->SetDrive(DirectoryListBox1->Directory());
    DriveComboBox1->SetOnChange(Guarded([this] { DriveComboBox1Change(); }));
    QObject::connect(OKBtn, &QPushButton::clicked, Widget(), Guarded([this] { OKBtnClick(); }));
    SetButtonModalResult(CancelBtn, mrCancel);
    SetCancelButton(CancelBtn);
}

TDirectorySelect::~TDirectorySelect() = default;

std::optional<std::string> TDirectorySelect::Execute() {
    // Cleared on each showing, so a cancel after an earlier OK answers with nothing.
    FChoice.reset();
    ShowModal();
    return FChoice;
}

void TDirectorySelect::OKBtnClick() {
    FChoice = DirectoryListBox1->Directory();
    SetModalResult(mrOk);
}

void TDirectorySelect::DriveComboBox1Change() {
    DirectoryListBox1->SetDirectory(DriveComboBox1->Drive());
}
