#pragma once
// TfrmTower: the tower window, the tower interface dimensions of the current antenna with its
// drawing.

#include "platform/forms/Form.h"

class TfrmTower : public TForm {
public:
    explicit TfrmTower(TComponent* AOwner);
    ~TfrmTower() override;
};

// The catalogue's tower window.
extern TfrmTower* frmTower;
