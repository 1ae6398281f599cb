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

namespace {

// The exit code of a run that could not start.
constexpr int StartFailedExitCode = 1;

} // namespace

bool CreateCatalogue() {
    InitCatalogueResources();
    // Painted at once, so that it stays up while the windows below are made.
    auto splash = std::make_unique<TfSplash>(Application);
    splash->Show();
    splash->Update();
    Application->Initialize();
    try {
        Application->CreateForm(DataMod);
        Application->CreateForm(frmAntCat);
        Application->CreateForm(frmQuery);
        Application->CreateForm(frmTower);
        Application->CreateForm(frmWindload);
        Application->CreateForm(AboutBox);
        Application->CreateForm(frmFindRecord);
    } catch (const std::exception& e) {
        // A window that cannot be made (a side list without the field its combo box shows, say)
        // ends the run as a data module that cannot start does: one box, and no message loop.
        if (DataMod != nullptr) {
            DataMod->ShowError(e.what(), "");
        } else {
            Application->ShowException(e);
        }
        Application->Terminate();
    }
    splash->Hide();
    return !Application->Terminated();
}

int PyloraMain() {
    if (!CreateCatalogue()) {
        return StartFailedExitCode;
    }
    Application->Run();
    return 0;
}
