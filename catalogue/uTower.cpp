/*
 * Builds the tower window: a File menu with Print and Close, data-aware edits bound to the tower
 * record, a part-number box bound to the current antenna, and a report component that prints the
 * drawing and the tower fields. Execute loads the drawing named by the tower record before it
 * shows the window modally. Print and File/Print share one handler.
 */
#include "catalogue/uTower.h"

#include "catalogue/CatalogueResources.h"
#include "catalogue/uDataMod.h"
#include "components/uKvReporterImage.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/forms/Application.h"
#include "platform/forms/Image.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/uFilterDataSet.h"
#include "ui_uTower.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

TfrmTower* frmTower = nullptr;

namespace {

constexpr char STowerCaption[] = "Tower Interface - ";

} // namespace

TfrmTower::TfrmTower(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TfrmTower>()) {
    InitCatalogueResources();
    SetName("frmTower");
    FUi->setupUi(Dialog());
    SetPosition(poMainFormCenter);
    Widget()->setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // The menu bar is handed to the window's layout, which places it above the rest of the
    // window's contents.
    FMainMenu = new QMenuBar(Widget()); // owned by the window
    FMainMenu->setObjectName("MainMenu1");
    QMenu* file = FMainMenu->addMenu("&File");
    file->setObjectName("File1");
    QAction* print = file->addAction("Print");
    print->setObjectName("Print1");
    file->addSeparator();
    QAction* close = file->addAction("&Close");
    close->setObjectName("Close1");
    Widget()->layout()->setMenuBar(FMainMenu);
    QObject::connect(print, &QAction::triggered, Widget(), Guarded([this] { Print1Click(); }));
    QObject::connect(close, &QAction::triggered, Widget(), Guarded([this] { Close1Click(); }));
    QObject::connect(FUi->btnPrint, &QPushButton::clicked, Widget(),
                     Guarded([this] { Print1Click(); }));
    // The cancel button closes with the OK result, as File/Close does, so Execute returns true for
    // both.
    SetButtonModalResult(FUi->btnCancel, mrOk);
    SetCancelButton(FUi->btnCancel);
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });

    dsTower = new TDataSource(this); // owned by the window
    dsTower->SetName("dsTower");
    dsTower->SetDataSet(DataMod->TowerData);
    dsMWAnts = new TDataSource(this); // owned by the window
    dsMWAnts->SetName("dsMWAnts");
    dsMWAnts->SetDataSet(DataMod->AntData);

    const std::array<TDBEdit*, 21> edits{
        FUi->DBEdit1,  FUi->DBEdit2,  FUi->DBEdit3,  FUi->DBEdit4,  FUi->DBEdit5,  FUi->DBEdit6,
        FUi->DBEdit7,  FUi->DBEdit8,  FUi->DBEdit9,  FUi->DBEdit10, FUi->DBEdit11, FUi->DBEdit12,
        FUi->DBEdit13, FUi->DBEdit14, FUi->DBEdit15, FUi->DBEdit16, FUi->DBEdit17, FUi->DBEdit18,
        FUi->DBEdit19, FUi->DBEdit20, FUi->DBEdit21};
    for (size_t i = 0; i < edits.size(); ++i) {
        edits[i]->SetDataSource(dsTower);
        // Edit i shows the field named by the letter 'A' + i: DBEdit1 shows A and DBEdit21 shows
        // U.
        edits[i]->SetDataField(std::string(1, static_cast<char>('A' + i)));
    }
    FUi->dbPartNumber->SetDataSource(dsMWAnts);
    FUi->dbPartNumber->SetDataField("PartNum");

    KvReporterImage1 = new TKvReporterImage(this); // owned by the window
    KvReporterImage1->SetName("KvReporterImage1");
    KvReporterImage1->SetNameColumnLeft(400);
    KvReporterImage1->SetValueColumnLeft(425);
    KvReporterImage1->SetImage(FUi->Image1);
    // The report takes its picture from the window's drawing box and its values from the same
    // tower record the edits show.
    KvReporterImage1->SetDataSource(dsTower);
}

TfrmTower::~TfrmTower() {
    if (frmTower == this) {
        frmTower = nullptr;
    }
}

std::string TfrmTower::DrawingFileName() const {
    const TField* graphic = DataMod->TowerData->FindField("Graphic");
    // When the table has no Graphic field, the name ends at the Images folder.
    return DataMod->AppPath() + "Images/" + (graphic != nullptr ? graphic->AsString() : "");
}

bool TfrmTower::Execute() {
    const std::string fileName = DrawingFileName();
    TPicture* picture = FUi->Image1->Picture();
    if (FileExists(fileName)) {
        picture->LoadFromFile(fileName);
    } else {
        // Clearing the picture stops an earlier tower's drawing from staying on screen when this
        // record's file is missing.
        picture->SetGraphic(nullptr);
    }
    // The drawing keeps its own size; the scroll box scrolls a larger one.
    FUi->Image1->resize(picture->Width(), picture->Height());
    return ShowModal() == mrOk;
}

void TfrmTower::Print1Click() {
    TCursorGuard hourglass(crHourGlass);
    // The title is the fixed caption followed by the part number as the box shows it at this
    // moment.
    KvReporterImage1->SetTitle(STowerCaption + FUi->dbPartNumber->Caption());
    KvReporterImage1->Print();
}

void TfrmTower::Close1Click() {
    SetModalResult(mrOk);
}

void TfrmTower::FormClose(TCloseAction&) {}
