#include "catalogue/uFindRecord.h"

#include "catalogue/UpperCaseValidator.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/StoredText.h"
#include "ui_uFindRecord.h"

TfrmFindRecord* frmFindRecord = nullptr;

namespace {

// The match modes of cboMatch, in the order of its items.
enum TMatchMode { mmWholeField = 0, mmStartOfField = 1, mmAnyPartOfField = 2 };

// Whether a field's text matches the search text under the mode, character for character as the
// list shows the field, whatever the encoding of its file. An empty search text is found in no
// text, so only a whole, empty field matches it.
bool Matches(const std::string& Value, const QString& Text, int Mode) {
    switch (Mode) {
    case mmWholeField:
        return ToScreenQString(Value) == Text;
    case mmStartOfField:
        return !Text.isEmpty() && ToScreenQString(Value).startsWith(Text);
    case mmAnyPartOfField:
        return !Text.isEmpty() && ToScreenQString(Value).contains(Text);
    default:
        return false;
    }
}

} // namespace

TfrmFindRecord::TfrmFindRecord(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TfrmFindRecord>()) {
    SetName("frmFindRecord");
    FUi->setupUi(Dialog());
    SetPosition(poMainFormCenter);
    FUi->txtFind->setValidator(new TUpperCaseValidator(FUi->txtFind)); // owned by the edit
    SetButtonModalResult(FUi->btnOK, mrOk);
    SetButtonModalResult(FUi->btnCancel, mrCancel);
    SetCancelButton(FUi->btnCancel);
    SetOnShow([this] { FUi->txtFind->setFocus(); });
    FormCreate();
}

TfrmFindRecord::~TfrmFindRecord() {
    if (frmFindRecord == this) {
        frmFindRecord = nullptr;
    }
}

void TfrmFindRecord::FormCreate() {
    FUi->cboMatch->setCurrentIndex(0);
}

bool TfrmFindRecord::Execute(TDataSet* Table) {
    FSearchDataSet = Table;
    return ShowModal() == mrOk;
}

void TfrmFindRecord::FindRecord(const std::string& FieldName) {
    TDataSet* table = FSearchDataSet;
    if (table == nullptr || !table->Active()) {
        return;
    }
    // Put back in every case, in this order: the bookmark, the controls, then the cursor as the
    // guard ends.
    TCursorGuard hourglass(crHourGlass);
    TBookmark bookmark;
    bool disabled = false;
    const auto restore = [&] {
        table->FreeBookmark(bookmark);
        if (disabled) {
            table->EnableControls();
        }
    };
    try {
        bookmark = table->GetBookmark();
        table->DisableControls();
        disabled = true;
        const TField* field = table->FieldByName(FieldName);
        const QString text = FUi->txtFind->text();
        const int mode = FUi->cboMatch->currentIndex();
        bool found = false;
        table->First();
        while (!table->Eof()) {
            std::string value;
            bool readable = true;
            try {
                value = field->AsString();
            } catch (const std::exception&) {
                readable = false;
            }
            if (readable && Matches(value, text, mode)) {
                found = true;
                break;
            }
            if (!readable && FOnUnreadableRecord) {
                FOnUnreadableRecord();
            }
            table->Next();
        }
        if (!found) {
            if (!bookmark.empty()) {
                table->GotoBookmark(bookmark);
            }
            MessageDlg("The value \"" + TypedBytes(text) + "\" specified was not found.",
                       mtInformation, mbOK);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
