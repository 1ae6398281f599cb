#pragma once
// TDirectorySelect: the folder chooser ("Select Location") of the File menu's Location command.
// Its folder list makes every folder it opens the process's current folder; OK answers with the
// folder open in it.

#include "platform/forms/Form.h"

#include <memory>
#include <optional>
#include <string>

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

    // Shows the chooser modally; the folder open in the folder list when it closed with OK (a full
    // path without a trailing "/"), nothing when it was cancelled.
    std::optional<std::string> Execute();
    // "OK": the folder open in the folder list becomes the choice; the chooser closes.
    void OKBtnClick();
    // Moves the folder list to the drive chosen in the drive box.
    void DriveComboBox1Change();

    TDirectoryListBox* DirectoryListBox1 = nullptr;
    TDriveComboBox* DriveComboBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    std::unique_ptr<Ui::TDirectorySelect> FUi;
    std::optional<std::string> FChoice;
};

extern TDirectorySelect* DirectorySelect;
