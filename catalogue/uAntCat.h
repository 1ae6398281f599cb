#pragma once
// TfrmAntCat: the catalogue's main window. It shows the antenna list in a grid, the properties of
// the current antenna in a property list, its picture, its part number in the header and its
// pricing line in the status bar, and it carries every command of the program: export, print,
// the tower, wind-load and RPE views, the query, find and refresh commands, the part number
// builder and the About box. It holds no data of its own: it shows the data module's tables and
// re-reads the current antenna's companion records each time the current antenna changes.
// Its creation loads the whole antenna list; closing it ends the program.

#include "platform/forms/Form.h"

#include <memory>

class QAction;
class QMenu;
class TDataSource;
class TDBKvReporter;
class TExecuteApp;
class TSaveDialog;
class TStatusPanels;
class TField;
namespace Ui {
class TfrmAntCat;
}

class TfrmAntCat : public TForm {
public:
    explicit TfrmAntCat(TComponent* AOwner);
    ~TfrmAntCat() override;

    // The event handlers, bound to the window's actions, menus, buttons and data source.
    void FormCreate();
    void FormResize();
    void btnAllClick();
    void btnQueryClick();
    void dsAntDataDataChange(TDataSource* Sender, TField* Field);
    void cbAutowidthClick();
    void btnPrintSpecsClick();
    void Export1Click();
    void Find1Click();
    void ViewRPEExecute();
    void btnPNBClick();
    void ViewTowerExecute();
    void ViewWindloadExecute();
    void About2Click();
    void Exit1Click();

    // The details of the current antenna: pricing, picture, status bar and the three view
    // actions, each re-read from its companion table.
    void UpdateAntennaDetails();
    void ShowAntennaImage();
    void UpdateStatusBar();

    // The three actions the tool bar, the View menu and the grid's pop-up menu share.
    QAction* ViewTower() const;
    QAction* ViewWindload() const;
    QAction* ViewRPE() const;
    // The status bar's panels: part number, description, price.
    TStatusPanels* LOMStatus() const { return FStatusPanels; }
    // The grid's pop-up menu.
    QMenu* AntViewMenu() const { return FAntViewMenu; }

    // The non-visual components of the window, owned by it.
    TDataSource* dsAntData;
    TDataSource* dsLOM;
    TDBKvReporter* DBKvReporter1;
    TExecuteApp* ExecuteApp1; // the RPE viewer
    TExecuteApp* ExecuteApp2; // the part number builder
    TSaveDialog* SaveDialog1;

private:
    void SetUpControls();
    void SetUpComponents();
    void BindHandlers();

    std::unique_ptr<Ui::TfrmAntCat> FUi;
    TStatusPanels* FStatusPanels; // a child of the status bar
    QMenu* FAntViewMenu;          // a child of the window
};

// The catalogue's main window.
extern TfrmAntCat* frmAntCat;
