/*
 * Builds the wind-load dialog. It puts the WINDLOAD diagram resource in its image, takes the part
 * number from the antenna list, and sets up two columns of boxes: one bound to the radome table
 * and one to the table without radome, each showing a description and the same seven load columns.
 * Print reads the texts the boxes show and passes them, with the diagram, to TWindloadPrintout.
 * Close only closes the dialog.
 */
#include "catalogue/uWindload.h"

#include "catalogue/CatalogueResources.h"
#include "catalogue/WindloadColumns.h"
#include "catalogue/WindloadPrintout.h"
#include "catalogue/uDataMod.h"
#include "platform/db/DataSource.h"
#include "platform/forms/Application.h"
#include "platform/forms/Image.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/Picture.h"
#include "texttable/uFilterDataSet.h"
#include "ui_uWindload.h"

#include <QPushButton>
#include <array>

TfrmWindload* frmWindload = nullptr;

TfrmWindload::TfrmWindload(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TfrmWindload>()) {
    InitCatalogueResources();
    SetName("frmWindload");
    FUi->setupUi(Dialog());
    SetPosition(poScreenCenter);
    TGIFImage diagram;
    diagram.LoadFromResourceName("WINDLOAD");
    // The diagram is set once here and does not depend on the antenna shown.
    FUi->fImage->Picture()->SetGraphic(&diagram);

    const auto source = [this](const char* Name, TFilterDataSet* DataSet) {
        auto* dataSource = new TDataSource(this); // owned by the dialog
        dataSource->SetName(Name);
        dataSource->SetDataSet(DataSet);
        return dataSource;
    };
    dsMWAnts = source("dsMWAnts", DataMod->AntData);
    dsWind_Radome = source("dsWind_Radome", DataMod->WindData_Radome);
    dsWind_NoRadome = source("dsWind_NoRadome", DataMod->WindData_NoRadome);

    FUi->DBEdit1->SetDataSource(dsMWAnts);
    FUi->DBEdit1->SetDataField("PartNum");
    FUi->DBMemo1->SetDataSource(dsWind_Radome);
    FUi->DBMemo1->SetDataField(WindloadDescColumn);
    FUi->DBMemo2->SetDataSource(dsWind_NoRadome);
    FUi->DBMemo2->SetDataField(WindloadDescColumn);
    const std::array<TDBEdit*, 7> radome{FUi->DBEdit2, FUi->DBEdit3, FUi->DBEdit4, FUi->DBEdit5,
                                         FUi->DBEdit6, FUi->DBEdit7, FUi->DBEdit8};
    const std::array<TDBEdit*, 7> noRadome{FUi->DBEdit9,  FUi->DBEdit10, FUi->DBEdit11,
                                           FUi->DBEdit12, FUi->DBEdit13, FUi->DBEdit14,
                                           FUi->DBEdit15};
    // Box i of each column shows WindloadLoadColumns[i] of its own table, so the two boxes at the
    // same index show the same quantity, one from each table.
    for (size_t i = 0; i < radome.size(); ++i) {
        radome[i]->SetDataSource(dsWind_Radome);
        radome[i]->SetDataField(WindloadLoadColumns[i]);
        noRadome[i]->SetDataSource(dsWind_NoRadome);
        noRadome[i]->SetDataField(WindloadLoadColumns[i]);
    }

    QObject::connect(FUi->btnPrint, &QPushButton::clicked, Widget(),
                     Guarded([this] { btnPrintClick(); }));
    // Close is wired to a handler instead of being given a modal result, and it is also the
    // dialog's cancel button.
    QObject::connect(FUi->btnCancel, &QPushButton::clicked, Widget(),
                     Guarded([this] { btnCancelClick(); }));
    SetCancelButton(FUi->btnCancel);
}

TfrmWindload::~TfrmWindload() {
    if (frmWindload == this) {
        frmWindload = nullptr;
    }
}

bool TfrmWindload::Execute() {
    return ShowModal() == mrOk;
}

void TfrmWindload::btnCancelClick() {
    Close();
}

void TfrmWindload::btnPrintClick() {
    PrintWindload();
}

TWindloadTexts TfrmWindload::PrintedTexts() const {
    TWindloadTexts texts;
    texts.Description = FUi->DBEdit1->Text();
    texts.RadomeDesc = FUi->DBMemo1->Text();
    texts.NoRadomeDesc = FUi->DBMemo2->Text();
    // The boxes must be listed in the same order as in the constructor, so that Radome[i] and
    // NoRadome[i] hold the values of WindloadLoadColumns[i].
    const std::array<const TDBEdit*, 7> radome{FUi->DBEdit2, FUi->DBEdit3, FUi->DBEdit4,
                                               FUi->DBEdit5, FUi->DBEdit6, FUi->DBEdit7,
                                               FUi->DBEdit8};
    const std::array<const TDBEdit*, 7> noRadome{FUi->DBEdit9,  FUi->DBEdit10, FUi->DBEdit11,
                                                 FUi->DBEdit12, FUi->DBEdit13, FUi->DBEdit14,
                                                 FUi->DBEdit15};
    for (size_t i = 0; i < radome.size(); ++i) {
        texts.Radome[i] = radome[i]->Text();
        texts.NoRadome[i] = noRadome[i]->Text();
    }
    return texts;
}

void TfrmWindload::PrintWindload() {
    // The printout gets the diagram loaded in the constructor, together with the texts as they
    // stand when Print is pressed.
    TWindloadPrintout printout(FUi->fImage->Picture()->Graphic(), PrintedTexts());
    printout.PrintWindload();
}
