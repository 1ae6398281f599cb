#pragma once
// TDirectorySelect: the folder chooser ("Select Location") of the File menu's Location command.
// Its folder list makes every folder it opens the process's current folder; OK makes the open
// folder the selection window's data folder.

#include "platform/forms/Form.h"

#include <memory>

class QPushButton;
class TDirectoryListBox;
class TDriveComboBox;

namespace Ui {
class TDirectorySelect;
}

class TDirectorySelect : public TForm {
public:
    explicit TDirectorySelect(TComponent* AOwner);
    ~TDirectorySelect() override;

    // "OK": the folder open in the folder list becomes the selection window's SourceDir.
    void OKBtnClick();
    // Moves the folder list to the drive chosen in the drive box.
    void DriveComboBox1Change();

    TDirectoryListBox* DirectoryListBox1 = nullptr;
    TDriveComboBox* DriveComboBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    std::unique_ptr<Ui::TDirectorySelect> ui;
};

extern TDirectorySelect* DirectorySelect;
