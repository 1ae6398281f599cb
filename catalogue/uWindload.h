#pragma once
// TfrmWindload: the "Windload" dialog. It shows the wind loads on the current antenna at 125 mph
// (200 km/h), with and without radome, beside a fixed diagram of those loads: the greatest axial
// force, side force and twisting moment, each in two units, and the wind angle of the greatest
// moment. It shows whatever the wind-load lookup left in DataMod->WindData_Radome and
// DataMod->WindData_NoRadome (a closed table shows as empty boxes), and prints what its boxes
// show on one page under the maker's letterhead (WindloadPrintout.h). Made once at start-up.

#include "platform/forms/Form.h"

#include <memory>

class TDataSource;
struct TWindloadTexts;
namespace Ui {
class TfrmWindload;
}

class TfrmWindload : public TForm {
public:
    explicit TfrmWindload(TComponent* AOwner);
    ~TfrmWindload() override;

    // Shows the dialog modally; true only when it closed with the OK result, which none of its
    // controls gives.
    bool Execute();
    // Close: closes the dialog with the cancel result.
    void btnCancelClick();
    // Print: the wind-load page.
    void btnPrintClick();
    // The print run: the print dialog, then the page as one job. The cursor is left alone.
    void PrintWindload();

    // The texts the page prints, read from the dialog's boxes as they show them now.
    TWindloadTexts PrintedTexts() const;

    TDataSource* dsMWAnts;
    TDataSource* dsWind_Radome;
    TDataSource* dsWind_NoRadome;

private:
    std::unique_ptr<Ui::TfrmWindload> FUi;
};

// The catalogue's wind-load dialog.
extern TfrmWindload* frmWindload;
