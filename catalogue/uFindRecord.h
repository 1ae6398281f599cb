#pragma once
// TfrmFindRecord: the find dialog, which finds an antenna of the list by its part number.

#include "platform/forms/Form.h"

class TfrmFindRecord : public TForm {
public:
    explicit TfrmFindRecord(TComponent* AOwner);
    ~TfrmFindRecord() override;
};

// The catalogue's find dialog.
extern TfrmFindRecord* frmFindRecord;
