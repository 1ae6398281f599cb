#include "catalogue/uAbout.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner)
    : TForm(AOwner, fkDialog) {
    SetName("AboutBox");
    SetCaption("About");
    SetClientWidth(420);
    SetClientHeight(283);
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) {
        AboutBox = nullptr;
    }
}
