/*
 * Dialog that confirms and runs the index rebuild: Proceed rebuilds, Cancel closes. RebuildIndex
 * stops after a notice when the rebuild counts no files; otherwise it reports the files left out,
 * refreshes the index display and closes the dialog if it is shown.
 */
#include "rpeviewer/RefreshForm.h"

#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "rpeviewer/IndexFile.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/ViewerConsts.h"

#include "ui_RefreshForm.h"

#include <QPushButton>
#include <exception>

TRefreshForm* RefreshForm = nullptr;

TRefreshForm::TRefreshForm(TComponent* AOwner, const TViewerSettings& Settings)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TRefreshForm>())
    , FSettings(Settings) {
    FUi->setupUi(Dialog());
    SetPosition(poScreenCenter);
    QObject::connect(FUi->Button2, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button2Click(); }));
    QObject::connect(FUi->Button3, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button3Click(); }));
}

TRefreshForm::~TRefreshForm() = default;

void TRefreshForm::Button2Click() {
    RebuildIndex();
}

void TRefreshForm::Button3Click() {
    Close();
}

void TRefreshForm::RebuildIndex() {
    const TCursorGuard hourglass;
    try {
        TIndexRebuild rebuild(FSettings);
        // A zero count returns here, so the index display is not refreshed and the dialog stays
        // open.
        if (rebuild.Run() == 0) {
            ShowMessage(SNoDataFiles);
            return;
        }
        if (!rebuild.LeftOut().Empty()) {
            ShowMessage(rebuild.LeftOut().Notice());
        }
        IndexFileForm->ShowIndex();
        // RebuildIndex can run while the dialog is hidden, so Close is called only when it is
        // shown.
        if (Visible()) {
            Close();
        }
    } catch (const std::exception& E) {
        Application->ShowException(E);
    }
}
