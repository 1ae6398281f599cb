#include "catalogue/uAntCat.h"

#include "catalogue/CatalogueResources.h"
#include "catalogue/StatusPanels.h"
#include "catalogue/uAbout.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "catalogue/uQuery.h"
#include "catalogue/uTower.h"
#include "catalogue/uWindload.h"
#include "components/MakerDetails.h"
#include "components/qdDBListView.h"
#include "components/uDBKvReporter.h"
#include "components/uExecuteApp.h"
#include "platform/classes/StringList.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Image.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Picture.h"
#include "platform/shell/ShellApi.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/Rounding.h"
#include "texttable/uFilterDataSet.h"
#include "ui_uAntCat.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

TfrmAntCat* frmAntCat = nullptr;

namespace {

// The antenna fields of the property list and the grid, in the order they show.
constexpr const char* AntennaFields[] = {
    "Freq",  "PartNum", "Flange",     "Polarization", "Diameter_Ft_M", "RPE",        "FCC74",
    "FCC78", "FCC101",  "ETSI_CLASS", "ETSI_GAIN",    "Gain_Low",      "Gain_Med",   "Gain_High",
    "BW_H",  "BW_V",    "X_pol",      "F_B",          "VSWR",          "Return_Loss"};

constexpr int GridColumnWidth = 100;
constexpr int ToolButtonWidth = 52;
constexpr int ToolButtonHeight = 40;
// The status bar's panels: part number, description, price; the description takes this share
// of the window's width whenever the window is resized.
constexpr int StatusPanelWidths[] = {150, 400, 50};
constexpr double DescriptionPanelShare = 0.65;

constexpr char SRPELaunchFailed[] = "Could not successfully launch the RPE Viewer.";
constexpr char SRPEDownload[] = "Download the latest version of the RPE Viewer from ";
constexpr char SPNBUnavailable[] =
    "Part number options are currently unavailable for your antenna selection.";
constexpr char SPNBLaunchFailed[] = "Could not successfully launch the Part Number Builder";

// The launchers' registry entries: the folder of each program is the value Path of its section.
void SetLauncherSettings(TExecuteApp& App, const char* Section) {
    TStringList settings;
    settings.Add("Key=Software\\Varnok");
    settings.Add(std::string("Section=") + Section);
    settings.Add("Path=Path");
    App.SetRegistrySettings(settings);
}

// The text of a column of the current record; a column the table lacks reads as empty text.
std::string ColumnText(const TDataSet* Table, const char* Column) {
    const TField* field = Table->FindField(Column);
    return field != nullptr ? field->AsString() : std::string();
}

} // namespace

TfrmAntCat::TfrmAntCat(TComponent* AOwner)
    : TForm(AOwner, fkMainWindow)
    , FUi(std::make_unique<Ui::TfrmAntCat>()) {
    InitCatalogueResources();
    SetName("frmAntCat");
    FUi->setupUi(MainWindow());
    SetPosition(poScreenCenter);
    SetUpComponents();
    SetUpControls();
    BindHandlers();
    FormCreate();
}

TfrmAntCat::~TfrmAntCat() {
    if (frmAntCat == this) {
        frmAntCat = nullptr;
    }
}

void TfrmAntCat::SetUpComponents() {
    dsAntData = new TDataSource(this); // owned by the window
    dsAntData->SetName("dsAntData");
    dsAntData->SetDataSet(DataMod->AntData);
    dsLOM = new TDataSource(this); // owned by the window
    dsLOM->SetName("dsLOM");
    dsLOM->SetDataSet(DataMod->LOMData);

    DBKvReporter1 = new TDBKvReporter(this); // owned by the window
    DBKvReporter1->SetName("DBKvReporter1");
    DBKvReporter1->SetTextHeight(16);
    DBKvReporter1->SetNameColumnLeft(60);
    DBKvReporter1->SetValueColumnLeft(460);
    DBKvReporter1->SetDataSource(dsAntData);

    const auto launcher = [this](const char* Name, const char* Section, const char* AppName) {
        auto* app = new TExecuteApp(this); // owned by the window
        app->SetName(Name);
        SetLauncherSettings(*app, Section);
        app->SetAppName(AppName);
        app->SetExecuteMode(emRegistry);
        app->SetExecuteInstance(eiShell);
        return app;
    };
    ExecuteApp1 = launcher("ExecuteApp1", "QLXRPE", "QLX_RPE");
    ExecuteApp2 = launcher("ExecuteApp2", "QLXPNB", "QLX_PNB");

    SaveDialog1 = new TSaveDialog(this); // owned by the window
    SaveDialog1->SetName("SaveDialog1");
    SaveDialog1->SetTitle("Export Data");
    SaveDialog1->SetDefaultExt(".txt");
    SaveDialog1->SetFilter("Text File (*.txt)|*.txt|Excel File (*.xls)|*.xls");
    SaveDialog1->SetOptions(TOpenOptions(ofOverwritePrompt) | ofHideReadOnly | ofEnableSizing);
}

void TfrmAntCat::SetUpControls() {
    for (QAction* action : FUi->ToolBar1->actions()) {
        if (QWidget* button = FUi->ToolBar1->widgetForAction(action);
            button != nullptr && !action->isSeparator()) {
            button->setMinimumSize(ToolButtonWidth, ToolButtonHeight);
        }
    }

    FUi->DBText1->SetDataSource(dsAntData);
    FUi->DBText1->SetDataField("PartNum");

    TqdDBListView* list = FUi->qdDBListView1;
    list->header()->setSectionsClickable(false);
    for (const char* name : AntennaFields) {
        list->DataFields()->Add()->SetFieldName(name);
    }
    list->SetDataSource(dsAntData);

    FUi->AntennaImage->SetStretch(true);

    FUi->dbnavAntennas->SetDataSource(dsAntData);
    FUi->dbnavAntennas->SetShowHint(true);

    TdxDBGrid* grid = FUi->dxDBGrid1;
    grid->SetLookAndFeel(lfFlat);
    grid->SetOptions({egoColumnSizing, egoEditing, egoTabThrough, egoCanDelete, egoConfirmDelete,
                      egoCanNavigation, egoCancelOnExit, egoCanInsert, egoDrawEndEllipsis,
                      egoIndicator, egoUseBitmap, egoBandHeaderWidth, egoBandSizing, egoVertThrough,
                      egoEnterShowEditor, egoDragScroll, egoAutoSort});
    for (const char* name : AntennaFields) {
        TdxDBGridColumn* column = grid->CreateColumn();
        column->SetFieldName(name);
        column->SetWidth(GridColumnWidth);
    }
    grid->SetDataSource(dsAntData);
    FAntViewMenu = new QMenu(Widget()); // owned by the window
    FAntViewMenu->setObjectName("AntViewMenu");
    FAntViewMenu->addAction(FUi->ViewTower);
    FAntViewMenu->addAction(FUi->ViewWindload);
    FAntViewMenu->addAction(FUi->ViewRPE);
    grid->SetPopupMenu(FAntViewMenu);

    FStatusPanels = new TStatusPanels(); // handed to the status bar, which owns it
    FStatusPanels->setObjectName("LOMStatusPanels");
    for (const int width : StatusPanelWidths) {
        FStatusPanels->AddPanel(width);
    }
    FUi->LOMStatus->addPermanentWidget(FStatusPanels, 1);
}

void TfrmAntCat::BindHandlers() {
    const auto bind = [this](QAction* Action, void (TfrmAntCat::*Handler)()) {
        QObject::connect(Action, &QAction::triggered, Widget(),
                         Guarded([this, Handler] { (this->*Handler)(); }));
    };
    bind(FUi->tbExport, &TfrmAntCat::Export1Click);
    bind(FUi->Export1, &TfrmAntCat::Export1Click);
    bind(FUi->tbPrint, &TfrmAntCat::btnPrintSpecsClick);
    bind(FUi->Print1, &TfrmAntCat::btnPrintSpecsClick);
    bind(FUi->Exit1, &TfrmAntCat::Exit1Click);
    bind(FUi->ViewTower, &TfrmAntCat::ViewTowerExecute);
    bind(FUi->ViewWindload, &TfrmAntCat::ViewWindloadExecute);
    bind(FUi->ViewRPE, &TfrmAntCat::ViewRPEExecute);
    bind(FUi->tbQuery, &TfrmAntCat::btnQueryClick);
    bind(FUi->BuildQuery1, &TfrmAntCat::btnQueryClick);
    bind(FUi->BuildPartNumber1, &TfrmAntCat::btnPNBClick);
    bind(FUi->tbFind, &TfrmAntCat::Find1Click);
    bind(FUi->Find1, &TfrmAntCat::Find1Click);
    bind(FUi->tbRefresh, &TfrmAntCat::btnAllClick);
    bind(FUi->RefreshAntennaList1, &TfrmAntCat::btnAllClick);
    bind(FUi->About2, &TfrmAntCat::About2Click);
    QObject::connect(FUi->cbAutowidth, &QCheckBox::clicked, Widget(),
                     Guarded([this] { cbAutowidthClick(); }));
    // The data change comes in the middle of the table's own work: a failure of the handler is
    // shown here and goes no further.
    dsAntData->SetOnDataChange([this](TDataSource* Sender, TField* Field) {
        RunGuarded([&] { dsAntDataDataChange(Sender, Field); });
    });
    SetOnResize([this] { FormResize(); });
}

QAction* TfrmAntCat::ViewTower() const {
    return FUi->ViewTower;
}

QAction* TfrmAntCat::ViewWindload() const {
    return FUi->ViewWindload;
}

QAction* TfrmAntCat::ViewRPE() const {
    return FUi->ViewRPE;
}

void TfrmAntCat::FormCreate() {
    DataMod->SetQueryType(qtAll);
    btnAllClick();
}

void TfrmAntCat::FormResize() {
    FStatusPanels->SetWidth(1, static_cast<int>(Round(Width() * DescriptionPanelShare)));
}

void TfrmAntCat::btnAllClick() {
    DataMod->SetQueryType(qtAll);
    DataMod->LoadAntennaList();
    // A load that found nothing or failed closes the list without a data change: the details
    // of the antenna shown before go with it.
    if (!DataMod->AntData->Active()) {
        UpdateAntennaDetails();
    }
}

void TfrmAntCat::btnQueryClick() {
    frmQuery->Execute();
    UpdateAntennaDetails();
}

void TfrmAntCat::dsAntDataDataChange(TDataSource*, TField*) {
    UpdateAntennaDetails();
}

void TfrmAntCat::UpdateAntennaDetails() {
    // An antenna whose line is short of fields is reported once; its companion records are not
    // looked up, so the details show no price, no picture and no views.
    const bool complete = DataMod->CheckCurrentAntenna();
    if (complete) {
        DataMod->OpenPricing();
    }
    try {
        ShowAntennaImage();
    } catch (const std::exception& E) {
        // The picture is not shown; the price and the commands still follow the antenna.
        FUi->AntennaImage->Picture()->SetGraphic(nullptr);
        Application->ShowException(E);
    }
    UpdateStatusBar();
    FUi->ViewTower->setEnabled(complete && DataMod->OpenTowerData());
    FUi->ViewWindload->setEnabled(complete && DataMod->OpenWindloadData());
    FUi->ViewRPE->setEnabled(complete && DataMod->OpenRPEIndex());
}

void TfrmAntCat::ShowAntennaImage() {
    const std::string fileName = DataMod->GetAntennaImageFile();
    TPicture* picture = FUi->AntennaImage->Picture();
    if (!fileName.empty() && FileExists(fileName)) {
        picture->LoadFromFile(fileName);
    } else {
        picture->SetGraphic(nullptr);
    }
}

void TfrmAntCat::UpdateStatusBar() {
    const TDataSet* pricing = dsLOM->DataSet();
    if (pricing != nullptr && pricing->Active()) {
        FStatusPanels->SetText(0, ColumnText(pricing, "PartNo"));
        FStatusPanels->SetText(1, ColumnText(pricing, "Desc"));
        FStatusPanels->SetText(2, "$" + ColumnText(pricing, "USPrice"));
    } else {
        for (int i = 0; i < FStatusPanels->Count(); ++i) {
            FStatusPanels->SetText(i, std::string());
        }
    }
}

void TfrmAntCat::cbAutowidthClick() {
    TdxDBGridOptions options = FUi->dxDBGrid1->Options();
    if (FUi->cbAutowidth->isChecked()) {
        options << egoAutoWidth;
    } else {
        options >> egoAutoWidth;
    }
    FUi->dxDBGrid1->SetOptions(options);
}

void TfrmAntCat::btnPrintSpecsClick() {
    TCursorGuard hourglass(crHourGlass);
    DBKvReporter1->Print();
}

void TfrmAntCat::Export1Click() {
    if (!SaveDialog1->Execute()) {
        return;
    }
    std::string fileName = SaveDialog1->FileName();
    if (ExtractFileExt(fileName).empty()) {
        const std::string& ext = SaveDialog1->DefaultExt();
        fileName += (ext.empty() || ext[0] == '.') ? ext : "." + ext;
    }
    DataMod->ExportCurrentAntenna(fileName);
    // The exported file opens in the user's program for its kind.
    ShellExecute("open", fileName, std::string(), std::string(), SW_SHOWNORMAL);
}

void TfrmAntCat::Find1Click() {
    // An antenna line the search passes over because it is short of fields is reported as the
    // list reports it: once for the line.
    frmFindRecord->SetOnUnreadableRecord([] { DataMod->CurrentAntennaReadable(); });
    if (frmFindRecord->Execute(dsAntData->DataSet())) {
        frmFindRecord->FindRecord("PartNum");
    }
}

void TfrmAntCat::ViewRPEExecute() {
    bool launched = false;
    try {
        ExecuteApp1->SetParameters(DataMod->GetPartNumber());
        launched = ExecuteApp1->Execute();
    } catch (...) {
        launched = false;
    }
    if (!launched) {
        // append, not +: GCC 12 falsely reports -Warray-bounds on moving a joined string.
        MessageDlg(std::string(SRPELaunchFailed)
                       .append("\r\n")
                       .append(SRPEDownload)
                       .append(MakerDetails::WebAddress),
                   mtInformation, mbOK);
    }
}

void TfrmAntCat::btnPNBClick() {
    bool failed = false;
    try {
        if (DataMod->IsPartNumberBuilderAvailable()) {
            ExecuteApp2->SetParameters(DataMod->GetPartNumber());
            failed = !ExecuteApp2->Execute();
        } else {
            MessageDlg(SPNBUnavailable, mtInformation, mbOK);
        }
    } catch (...) {
        failed = true;
    }
    if (failed) {
        ShowMessage(SPNBLaunchFailed);
    }
}

void TfrmAntCat::ViewTowerExecute() {
    frmTower->Execute();
}

void TfrmAntCat::ViewWindloadExecute() {
    frmWindload->Execute();
}

void TfrmAntCat::About2Click() {
    AboutBox->ShowModal();
}

void TfrmAntCat::Exit1Click() {
    Close();
}
