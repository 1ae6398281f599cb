#include "catalogue/uTower.h"

TfrmTower* frmTower = nullptr;

TfrmTower::TfrmTower(TComponent* AOwner)
    : TForm(AOwner, fkDialog) {
    SetName("frmTower");
    SetCaption("Tower Interface");
    SetClientWidth(762);
    SetClientHeight(637);
}

TfrmTower::~TfrmTower() {
    if (frmTower == this) {
        frmTower = nullptr;
    }
}
