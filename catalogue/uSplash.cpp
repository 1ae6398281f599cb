/*
 * Builds the splash window from its designed layout, makes it a frameless splash window centred on
 * the screen, and puts the SPLASH picture resource in its image.
 */
#include "catalogue/uSplash.h"

#include "catalogue/CatalogueResources.h"
#include "platform/forms/Image.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/Picture.h"
#include "ui_uSplash.h"

TfSplash::TfSplash(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TfSplash>()) {
    InitCatalogueResources();
    SetName("fSplash");
    FUi->setupUi(Dialog());
    Widget()->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    SetPosition(poScreenCenter);
    TGIFImage picture;
    picture.LoadFromResourceName("SPLASH");
    FUi->Image1->Picture()->SetGraphic(&picture);
}

TfSplash::~TfSplash() = default;
