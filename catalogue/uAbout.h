#pragma once
// TAboutBox: the About box with the product picture.

#include "platform/forms/Form.h"

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* AOwner);
    ~TAboutBox() override;
};

// The catalogue's About box.
extern TAboutBox* AboutBox;
