#pragma once
// TfrmWindload: the wind-load dialog, the wind forces on the current antenna with and without
// radome.

#include "platform/forms/Form.h"

class TfrmWindload : public TForm {
public:
    explicit TfrmWindload(TComponent* AOwner);
    ~TfrmWindload() override;
};

// The catalogue's wind-load dialog.
extern TfrmWindload* frmWindload;
