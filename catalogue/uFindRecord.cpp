#include "catalogue/uFindRecord.h"

TfrmFindRecord* frmFindRecord = nullptr;

TfrmFindRecord::TfrmFindRecord(TComponent* AOwner)
    : TForm(AOwner, fkDialog) {
    SetName("frmFindRecord");
    SetCaption("Find Text");
    SetClientWidth(318);
    SetClientHeight(147);
}

TfrmFindRecord::~TfrmFindRecord() {
    if (frmFindRecord == this) {
        frmFindRecord = nullptr;
    }
}
