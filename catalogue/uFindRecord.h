#pragma once
// TfrmFindRecord: the find dialog ("Find Text"). It finds an antenna of the current list by its
// part number: the search runs from the first record in list order and stops at the first
// record whose field equals the text, starts with it, or holds it anywhere, in the characters the
// list shows, whatever the encoding of the table's file. A record whose field cannot be read
// matches nothing and is passed over. A match becomes the current record of every view; when
// nothing matches the list stays where it was and the user is told. Made once at start-up; the
// text and the match mode stay from one use to the next.

#include "platform/forms/Form.h"

#include <functional>
#include <memory>
#include <string>

class TDataSet;
namespace Ui {
class TfrmFindRecord;
}

class TfrmFindRecord : public TForm {
public:
    explicit TfrmFindRecord(TComponent* AOwner);
    ~TfrmFindRecord() override;

    // Remembers the table to search and shows the dialog modally; true when it closed with OK.
    bool Execute(TDataSet* Table);
    // Searches SearchDataSet's field of that name for the dialog's text under its match mode.
    // Nothing happens while the table is closed. A failure (a field the table lacks) reaches the
    // caller after the table's controls and the cursor are put back.
    void FindRecord(const std::string& FieldName);

    // The table Execute was last given; not owned.
    TDataSet* SearchDataSet() const { return FSearchDataSet; }
    // Told of each record the search passes over because its field cannot be read, while that
    // record is the current one (the table's controls are still disabled).
    void SetOnUnreadableRecord(std::function<void()> Value) {
        FOnUnreadableRecord = std::move(Value);
    }

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmFindRecord> FUi;
    TDataSet* FSearchDataSet = nullptr;
    std::function<void()> FOnUnreadableRecord;
};

// The catalogue's find dialog.
extern TfrmFindRecord* frmFindRecord;
