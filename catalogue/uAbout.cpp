/*
 * Builds the About dialog from its generated UI, loads its picture and wires its button, key and
 * close handlers. FormKeyUp matches letters released with Alt held against KeySequence and keeps
 * the run so far in FKeyBuffer. A complete run shows the credits panel, which FormClose hides
 * again. The destructor clears the global AboutBox when it points at this box.
 */
#include "catalogue/uAbout.h"

#include "catalogue/CatalogueResources.h"
#include "platform/forms/Application.h"
#include "platform/forms/Image.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/Picture.h"
#include "ui_uAbout.h"

#include <QPushButton>

TAboutBox* AboutBox = nullptr;

namespace {

// Typed with Alt held, these letters show the credits panel.
constexpr char KeySequence[] = "ZUKQ";

} // namespace

TAboutBox::TAboutBox(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TAboutBox>()) {
    InitCatalogueResources();
    SetName("AboutBox");
    FUi->setupUi(Dialog());
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    TGIFImage picture;
    picture.LoadFromResourceName("SPLASH");
    FUi->ProgramIcon->Picture()->SetGraphic(&picture);
    FUi->ProgramIcon->SetStretch(true);
    FUi->pnlEaster->setVisible(false);
    QObject::connect(FUi->OKButton, &QPushButton::clicked, Widget(),
                     Guarded([this] { OKButtonClick(); }));
    // The box's only button closes it on Escape too.
    SetCancelButton(FUi->OKButton);
    SetOnKeyUp([this](unsigned short& Key, TShiftState Shift) { FormKeyUp(Key, Shift); });
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
}

TAboutBox::~TAboutBox() {
    // The global is cleared only while it still refers to this box, so a different box assigned to
    // it is kept.
    if (AboutBox == this) {
        AboutBox = nullptr;
    }
}

void TAboutBox::OKButtonClick() {
    if (Modal()) {
        SetModalResult(mrOk);
    } else {
        Close();
    }
}

void TAboutBox::FormKeyUp(unsigned short& Key, TShiftState Shift) {
    if (!Shift.Contains(ssAlt)) {
        return;
    }
    char c = static_cast<char>(Key & 0xFF);
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    const std::string run = FKeyBuffer + c;
    // A run is kept while it appears anywhere in the sequence, not only at its start. A miss
    // starts again from the letter just typed, so "ZZUKQ" still ends on "ZUKQ".
    if (std::string(KeySequence).find(run) != std::string::npos) {
        FKeyBuffer = run;
    } else {
        FKeyBuffer = std::string(1, c);
    }
    if (FKeyBuffer == KeySequence) {
        FKeyBuffer.clear();
        FUi->pnlEaster->setVisible(true);
    }
}

void TAboutBox::FormClose(TCloseAction&) {
    FUi->pnlEaster->setVisible(false);
}

bool TAboutBox::CreditsVisible() const {
    return FUi->pnlEaster->isVisibleTo(FUi->Panel1);
}
