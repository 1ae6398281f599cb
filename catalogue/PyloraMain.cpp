#include "catalogue/PyloraMain.h"

#include "catalogue/CatalogueResources.h"
#include "catalogue/uAbout.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "catalogue/uQuery.h"
#include "catalogue/uSplash.h"
#include "catalogue/uTower.h"
#include "catalogue/uWindload.h"
#include "platform/forms/Application.h"

#include <memory>

void CreateCatalogue() {
    InitCatalogueResources();
    // Painted at once, so that it stays up while the windows below are made.
    auto splash = std::make_unique<TfSplash>(Application);
    splash->Show();
    splash->Update();
    Application->Initialize();
    Application->CreateForm(DataMod);
    Application->CreateForm(frmAntCat);
    Application->CreateForm(frmQuery);
    Application->CreateForm(frmTower);
    Application->CreateForm(frmWindload);
    Application->CreateForm(AboutBox);
    Application->CreateForm(frmFindRecord);
    splash->Hide();
}

int PyloraMain() {
    CreateCatalogue();
    Application->Run();
    return 0;
}
