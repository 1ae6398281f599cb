#include "catalogue/uAntCat.h"

#include "catalogue/uDataMod.h"

TfrmAntCat* frmAntCat = nullptr;

TfrmAntCat::TfrmAntCat(TComponent* AOwner)
    : TForm(AOwner, fkMainWindow) {
    SetName("frmAntCat");
    SetCaption("PYLORA\x99");
    SetWidth(670);
    SetHeight(595);
    SetPosition(poScreenCenter);
    FormCreate();
}

TfrmAntCat::~TfrmAntCat() {
    if (frmAntCat == this) {
        frmAntCat = nullptr;
    }
}

void TfrmAntCat::FormCreate() {
    DataMod->SetQueryType(qtAll);
    DataMod->LoadAntennaList();
}
