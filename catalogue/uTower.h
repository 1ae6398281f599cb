#pragma once
// TfrmTower: the "Tower Interface" window. It shows the tower interface dimensions A to U of the
// current antenna beside the tower drawing they belong to, and prints both as a two-page report
// under the maker's letterhead: the drawing on page 1, the dimensions on page 2. Made once at
// start-up and shown modally by the main window's Tower command; it shows the tower record the
// tower lookup left in DataMod->TowerData. Typed changes stay in memory until the next lookup.

#include "platform/forms/Form.h"

#include <memory>
#include <string>

class QMenuBar;
class TDataSource;
class TKvReporterImage;
namespace Ui {
class TfrmTower;
}

class TfrmTower : public TForm {
public:
    explicit TfrmTower(TComponent* AOwner);
    ~TfrmTower() override;

    // Loads the drawing named by the tower record and shows the window modally; true when it
    // was closed with Close (the button or File/Close). A drawing that exists but cannot be read
    // fails with the picture's message and the window is not shown.
    bool Execute();
    // Print and File/Print: the two-page report titled with the part number, under the
    // hourglass.
    void Print1Click();
    // File/Close: closes the window with the OK result.
    void Close1Click();
    // The window's close event; it does nothing.
    void FormClose(TCloseAction& Action);

    // The full name of the drawing of the current tower record: the program folder, "Images/",
    // and the record's Graphic as stored.
    std::string DrawingFileName() const;

    TDataSource* dsTower;
    TDataSource* dsMWAnts;
    TKvReporterImage* KvReporterImage1;

private:
    std::unique_ptr<Ui::TfrmTower> FUi;
    QMenuBar* FMainMenu; // MainMenu1, a child of the window
};

// The catalogue's tower window.
extern TfrmTower* frmTower;
