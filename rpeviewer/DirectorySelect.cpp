#include "rpeviewer/DirectorySelect.h"

#include "platform/forms/Application.h"
#include "platform/forms/DirectoryListBox.h"
#include "platform/forms/DriveComboBox.h"
#include "rpeviewer/MainUnit.h"

#include "ui_DirectorySelect.h"

#include <QPushButton>

TDirectorySelect* DirectorySelect = nullptr;

TDirectorySelect::TDirectorySelect(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , ui(std::make_unique<Ui::TDirectorySelect>()) {
    ui->setupUi(Dialog());
    DirectoryListBox1 = ui->DirectoryListBox1;
    DriveComboBox1 = ui->DriveComboBox1;
    OKBtn = ui->OKBtn;
    CancelBtn = ui->CancelBtn;
    SetPosition(poDesktopCenter);
    DriveComboBox1->SetDrive(DirectoryListBox1->Directory());
    DriveComboBox1->SetOnChange(Guarded([this] { DriveComboBox1Change(); }));
    QObject::connect(OKBtn, &QPushButton::clicked, Widget(), Guarded([this] { OKBtnClick(); }));
    SetButtonModalResult(CancelBtn, mrCancel);
    SetCancelButton(CancelBtn);
}

TDirectorySelect::~TDirectorySelect() = default;

void TDirectorySelect::OKBtnClick() {
    Select->SourceDir = DirectoryListBox1->Directory();
    SetModalResult(mrOk);
}

void TDirectorySelect::DriveComboBox1Change() {
    DirectoryListBox1->SetDirectory(DriveComboBox1->Drive());
}
