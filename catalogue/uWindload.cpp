#include "catalogue/uWindload.h"

TfrmWindload* frmWindload = nullptr;

TfrmWindload::TfrmWindload(TComponent* AOwner)
    : TForm(AOwner, fkDialog) {
    SetName("frmWindload");
    SetCaption("Windload");
    SetClientWidth(688);
    SetClientHeight(434);
}

TfrmWindload::~TfrmWindload() {
    if (frmWindload == this) {
        frmWindload = nullptr;
    }
}
