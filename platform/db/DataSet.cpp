/*
 * Runs a dataset's life cycle on top of a derived dataset's Internal* and record-buffer calls.
 * FBuffer holds the shown record and FFetchBuffer is the spare that each fetch fills, swapped in
 * only on success. FBOF, FEOF and FHasRecord describe the position, and UpdateCursorPos puts the
 * cursor back on the shown record before each step. Every change goes out through DataEvent to the
 * data sources unless DisableControls holds it back. Edits run through CheckOperation, whose error
 * events may ask for a retry.
 */
#include "platform/db/DataSet.h"

#include "platform/db/DBConsts.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/Consts.h"

#include <algorithm>
#include <utility>

namespace {

const char* FieldTypeName(TFieldType Type) {
    switch (Type) {
    case ftString:
        return "String";
    case ftUnknown:
        break;
    }
    return "Unknown";
}

} // namespace

TDataSet::TDataSet(TComponent* AOwner)
    : TComponent(AOwner)
    , FFields(std::make_unique<TFields>(this))
    , FFieldDefs(std::make_unique<TFieldDefs>(this)) {}

TDataSet::~TDataSet() {
    BeginDestroy();
    // The derived dataset has closed its cursor in its own destructor; what remains is ours: the
    // data sources hear that the dataset is gone, then the fields are let go.
    FState = dsInactive;
    FDisableCount = 0;
    while (!FDataSources.empty()) {
        try {
            RemoveDataSource(FDataSources.back());
        } catch (...) {
            // The source is gone from the list before it hears of it; a failing control changes
            // nothing here.
        }
    }
    // Each owned field leaves FFields before clear frees it, so FFields never points at a freed
    // field; fields not owned here are then removed from the last one down.
    auto own = std::move(FOwnFields);
    for (auto& field : own) {
        FFields->Remove(field.get());
    }
    own.clear();
    while (FFields->Count() > 0) {
        FFields->Remove(FFields->Fields(FFields->Count() - 1));
    }
}

// ----- opening and closing -----

void TDataSet::SetActive(bool Value) {
    if (Active() == Value) {
        return;
    }
    if (Value) {
        Fire(FBeforeOpen, this);
        FDefaultFields = FFields->Count() == 0;
        try {
            InternalOpen();
            FBuffer = AllocRecordBuffer();
            FFetchBuffer = AllocRecordBuffer();
            InternalInitRecord(FBuffer.get());
            ClearBuffers();
            // ClearBuffers left BOF and EOF true; a first record clears EOF only, so an open
            // dataset starts at BOF, and an empty one at both ends.
            if (GetNextRecord()) {
                FEOF = false;
            }
            FBOF = true;
        } catch (...) {
            try {
                CloseCursor();
            } catch (...) {
                // The failure of the open is the one to report.
            }
            throw;
        }
        // The state turns to browse only after every step has succeeded, so data sources never
        // hear of a failed open.
        SetState(dsBrowse);
        Fire(FAfterOpen, this);
        if (!IsEmpty()) {
            Fire(FAfterScroll, this);
        }
    } else {
        if (!Destroying()) {
            Fire(FBeforeClose, this);
        }
        try {
            SetState(dsInactive);
        } catch (...) {
            // A control that fails to follow does not keep the records loaded.
            CloseCursor();
            throw;
        }
        CloseCursor();
        if (!Destroying()) {
            Fire(FAfterClose, this);
        }
    }
}

void TDataSet::CloseCursor() {
    ClearBuffers();
    if (FBuffer) {
        FreeRecordBuffer(FBuffer);
    }
    if (FFetchBuffer) {
        FreeRecordBuffer(FFetchBuffer);
    }
    FBuffer.reset();
    FFetchBuffer.reset();
    InternalClose();
    FDefaultFields = false;
}

void TDataSet::SetState(TDataSetState Value) {
    if (FState != Value) {
        FState = Value;
        // Every change of state drops FModified, so Post and CheckBrowseMode see only field
        // changes made in the present state.
        FModified = false;
        DataEvent(deUpdateState);
    }
}

void TDataSet::CheckActive() const {
    if (!Active()) {
        DatabaseError(SDataSetClosed, this);
    }
}

void TDataSet::CheckInactive() const {
    if (Active()) {
        DatabaseError(SDataSetOpen, this);
    }
}

// ----- buffers and the cursor -----

TRecordBuffer TDataSet::ActiveBuffer() const {
    // While ReadRecordAt runs, its buffer stands in for the shown record.
    return FReadBuffer != nullptr ? FReadBuffer : FBuffer.get();
}

void TDataSet::ClearBuffers() {
    FHasRecord = false;
    FBOF = true;
    FEOF = true;
}

void TDataSet::UpdateCursorPos() {
    // Puts the derived cursor back on the shown record, which other reads may have moved it from.
    // Without a record it does nothing, so First and Last read from where their Internal call left
    // the cursor.
    if (!FHasRecord || !FBuffer) {
        return;
    }
    TRecordBuffer buffer = FBuffer.get();
    switch (GetBookmarkFlag(buffer)) {
    case bfCurrent:
        InternalSetToRecord(buffer);
        break;
    case bfInserted: {
        // A row being inserted stands before the record it was inserted at.
        TBookmark bookmark(static_cast<size_t>(FBookmarkSize));
        GetBookmarkData(buffer, bookmark.data());
        InternalGotoBookmark(bookmark.data());
        break;
    }
    case bfBOF:
        InternalFirst();
        break;
    case bfEOF:
        InternalLast();
        break;
    }
}

bool TDataSet::FetchInto(TGetMode GetMode, bool DoCheck) {
    // The spare buffer takes the fetch; the two are swapped only on grOK, so a failed fetch leaves
    // the shown record in FBuffer.
    if (GetRecord(FFetchBuffer.get(), GetMode, DoCheck) != grOK) {
        return false;
    }
    std::swap(FBuffer, FFetchBuffer);
    FHasRecord = true;
    return true;
}

bool TDataSet::GetNextRecord() {
    UpdateCursorPos();
    return FetchInto(gmNext, true);
}

bool TDataSet::GetPriorRecord() {
    UpdateCursorPos();
    return FetchInto(gmPrior, true);
}

void TDataSet::Resync(TResyncMode Mode) {
    // rmExact demands the current record itself, else "Record not found". Otherwise current, next
    // and prior are tried in turn, so when the current record is gone and nothing follows it, the
    // prior one is shown. When all three fail the dataset is empty and the buffers are cleared.
    if ((Mode & rmExact) != 0) {
        if (!FetchInto(gmCurrent, true)) {
            DatabaseError(SRecordNotFound, this);
        }
    } else if (!FetchInto(gmCurrent, false) && !FetchInto(gmNext, false) &&
               !FetchInto(gmPrior, false)) {
        ClearBuffers();
        DataEvent(deDataSetChange);
        return;
    }
    FBOF = false;
    FEOF = false;
    DataEvent(deDataSetChange);
}

// ----- walking -----

void TDataSet::First() {
    CheckBrowseMode();
    Fire(FBeforeScroll, this);
    ClearBuffers();
    try {
        InternalFirst();
        if (GetNextRecord()) {
            FEOF = false;
        }
    } catch (...) {
        // Controls hear of the cleared position even when the step fails.
        FBOF = true;
        DataEvent(deDataSetChange);
        throw;
    }
    FBOF = true;
    DataEvent(deDataSetChange);
    Fire(FAfterScroll, this);
}

void TDataSet::Last() {
    CheckBrowseMode();
    Fire(FBeforeScroll, this);
    ClearBuffers();
    try {
        InternalLast();
        if (GetPriorRecord()) {
            FBOF = false;
        }
    } catch (...) {
        FEOF = true;
        DataEvent(deDataSetChange);
        throw;
    }
    FEOF = true;
    DataEvent(deDataSetChange);
    Fire(FAfterScroll, this);
}

int TDataSet::MoveBy(int Distance) {
    CheckBrowseMode();
    int moved = 0;
    Fire(FBeforeScroll, this);
    // Nothing moves toward an end already reached, though BeforeScroll has fired. Otherwise
    // stepping stops at the first failed fetch, and moved counts the steps taken: MoveBy(3) with
    // two records ahead returns 2, sets EOF and sends 2 with the scroll notice.
    if ((Distance > 0 && !FEOF) || (Distance < 0 && !FBOF)) {
        FBOF = false;
        FEOF = false;
        try {
            while (Distance > 0) {
                if (!GetNextRecord()) {
                    FEOF = true;
                    break;
                }
                --Distance;
                ++moved;
            }
            while (Distance < 0) {
                if (!GetPriorRecord()) {
                    FBOF = true;
                    break;
                }
                ++Distance;
                --moved;
            }
        } catch (...) {
            DataEvent(deDataSetScroll, nullptr, moved);
            throw;
        }
        DataEvent(deDataSetScroll, nullptr, moved);
        Fire(FAfterScroll, this);
    }
    return moved;
}

void TDataSet::SetRecNo(int) {}

int TDataSet::GetRecordCount() {
    return -1;
}

int TDataSet::GetRecNo() {
    return -1;
}

bool TDataSet::GetRecordAt(TRecordBuffer, int) {
    return false;
}

bool TDataSet::ReadRecordAt(int ARecNo, const std::function<void()>& Read) {
    if (!Active()) {
        return false;
    }
    // Fills a buffer of its own with the record at ARecNo, so the cursor and the shown record are
    // left as they were.
    std::unique_ptr<std::byte[]> buffer = AllocRecordBuffer();
    InternalInitRecord(buffer.get());
    if (!GetRecordAt(buffer.get(), ARecNo)) {
        FreeRecordBuffer(buffer);
        return false;
    }
    // restore is declared after buffer, so on leaving, FReadBuffer gets its earlier value back
    // before buffer is released, also when Read throws; the saved value lets reads nest.
    struct TRestore {
        TDataSet* DataSet;
        TRecordBuffer Saved;
        ~TRestore() { DataSet->FReadBuffer = Saved; }
    } restore{this, FReadBuffer};
    FReadBuffer = buffer.get();
    Read();
    return true;
}

// ----- bookmarks -----

TBookmark TDataSet::GetBookmark() {
    TBookmark bookmark;
    // Only an ordinary shown record has a bookmark: there is none while inactive or empty, inside
    // ReadRecordAt, or on a row being inserted or at an end.
    if (Active() && FHasRecord && FReadBuffer == nullptr &&
        GetBookmarkFlag(FBuffer.get()) == bfCurrent) {
        bookmark.resize(static_cast<size_t>(FBookmarkSize));
        GetBookmarkData(FBuffer.get(), bookmark.data());
    }
    return bookmark;
}

void TDataSet::GotoBookmark(const TBookmark& Bookmark) {
    // An empty bookmark does nothing; one of another size fails with "Record not found" before
    // BeforeScroll fires.
    if (Bookmark.empty()) {
        return;
    }
    CheckBrowseMode();
    if (Bookmark.size() != static_cast<size_t>(FBookmarkSize)) {
        DatabaseError(SRecordNotFound, this);
    }
    Fire(FBeforeScroll, this);
    InternalGotoBookmark(Bookmark.data());
    Resync(rmExact | rmCenter);
    Fire(FAfterScroll, this);
}

// ----- editing -----

bool TDataSet::GetCanModify() {
    return true;
}

void TDataSet::InternalEdit() {}

void TDataSet::InternalInsert() {}

void TDataSet::InternalCancel() {}

void TDataSet::InternalHandleException() {}

void TDataSet::CheckCanModify() {
    if (!CanModify()) {
        DatabaseError(SDataSetReadOnly, this);
    }
}

void TDataSet::CheckEditing() const {
    if (!IsEditMode(FState) || FReadBuffer != nullptr) {
        DatabaseError(SNotEditing, this);
    }
}

void TDataSet::CheckOperation(TOperation Operation, const TDataSetErrorEvent& ErrorEvent) {
    // Each attempt first puts the cursor back on the shown record. Only EDatabaseError reaches the
    // error event. When the event sets daRetry the operation runs again; with daFail, the default,
    // the error goes on to the caller. Other exceptions pass straight through.
    for (;;) {
        try {
            UpdateCursorPos();
            (this->*Operation)();
            return;
        } catch (EDatabaseError& e) {
            TDataAction action = daFail;
            if (ErrorEvent) {
                ErrorEvent(this, e, action);
            }
            if (action == daFail) {
                throw;
            }
        }
    }
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    // Controls hear deCheckBrowseMode first. In edit mode UpdateRecord then has them write their
    // pending values, and the record is posted if any field changed since editing began, or
    // cancelled if none did.
    DataEvent(deCheckBrowseMode);
    if (IsEditMode(FState)) {
        UpdateRecord();
        if (FModified) {
            Post();
        } else {
            Cancel();
        }
    }
}

void TDataSet::UpdateRecord() {
    if (!IsEditMode(FState)) {
        DatabaseError(SNotEditing, this);
    }
    DataEvent(deUpdateRecord);
}

void TDataSet::Edit() {
    if (IsEditMode(FState)) {
        return;
    }
    // With no record there is nothing to edit, so Edit starts an insert.
    if (!FHasRecord) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    Fire(FBeforeEdit, this);
    CheckOperation(&TDataSet::InternalEdit, FOnEditError);
    SetState(dsEdit);
    DataEvent(deRecordChange);
    Fire(FAfterEdit, this);
}

void TDataSet::InitRecord(TRecordBuffer Buffer) {
    InternalInitRecord(Buffer);
    SetBookmarkFlag(Buffer, bfInserted);
}

void TDataSet::BeginInsertAppend() {
    CheckBrowseMode();
    CheckCanModify();
    Fire(FBeforeInsert, this);
    Fire(FBeforeScroll, this);
}

void TDataSet::EndInsertAppend() {
    SetState(dsInsert);
    try {
        Fire(FOnNewRecord, this);
    } catch (...) {
        // A failing OnNewRecord undoes the insert: the cursor returns to the row's place, the
        // derived dataset cancels, and the nearest record is shown again.
        UpdateCursorPos();
        InternalCancel();
        SetState(dsBrowse);
        Resync(0);
        throw;
    }
    // Values that OnNewRecord writes may have raised FModified; clearing it makes the new row
    // count as unchanged, so CheckBrowseMode cancels it when nothing else is written.
    FModified = false;
    DataEvent(deDataSetChange);
    Fire(FAfterInsert, this);
    Fire(FAfterScroll, this);
}

void TDataSet::Insert() {
    BeginInsertAppend();
    // The bookmark is taken before InitRecord overwrites the shown buffer. Stored as the new row's
    // bookmark data, it lets UpdateCursorPos return to the record the row stands before. With no
    // current record the row is flagged bfBOF instead, and the cursor goes to the first record.
    const TBookmark current = GetBookmark();
    TRecordBuffer buffer = FBuffer.get();
    const bool hadRecord = FHasRecord;
    InitRecord(buffer);
    if (!hadRecord || current.empty()) {
        SetBookmarkFlag(buffer, bfBOF);
    } else {
        SetBookmarkData(buffer, current.data());
    }
    FHasRecord = true;
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::Append() {
    BeginInsertAppend();
    // The row goes after the last record: the flag bfEOF sends UpdateCursorPos to InternalLast,
    // BOF is cleared, and EOF stays true from ClearBuffers.
    ClearBuffers();
    TRecordBuffer buffer = FBuffer.get();
    InitRecord(buffer);
    SetBookmarkFlag(buffer, bfEOF);
    FHasRecord = true;
    FBOF = false;
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::Post() {
    // Outside editing, UpdateRecord fails with "Dataset not in edit or insert mode", so Post needs
    // no check of its own.
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    Fire(FBeforePost, this);
    CheckOperation(&TDataSet::InternalPost, FOnPostError);
    SetState(dsBrowse);
    Resync(0);
    Fire(FAfterPost, this);
}

void TDataSet::Cancel() {
    if (!IsEditMode(FState)) {
        return;
    }
    DataEvent(deCheckBrowseMode);
    Fire(FBeforeCancel, this);
    UpdateCursorPos();
    InternalCancel();
    SetState(dsBrowse);
    Resync(0);
    Fire(FAfterCancel, this);
}

void TDataSet::Delete() {
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (!FHasRecord) {
        DatabaseError(SDataSetEmpty, this);
    }
    CheckCanModify();
    DataEvent(deCheckBrowseMode);
    Fire(FBeforeDelete, this);
    Fire(FBeforeScroll, this);
    CheckOperation(&TDataSet::InternalDelete, FOnDeleteError);
    SetState(dsBrowse);
    // Resync(0) shows the first of current, next and prior that the cursor still finds, or leaves
    // the dataset shown as empty.
    Resync(0);
    Fire(FAfterDelete, this);
    Fire(FAfterScroll, this);
}

// ----- fields -----

int TDataSet::FieldCount() const {
    return FFields->Count();
}

TField* TDataSet::FieldByName(const std::string& FieldName) const {
    return FFields->FieldByName(FieldName);
}

TField* TDataSet::FindField(const std::string& FieldName) const {
    return FFields->FindField(FieldName);
}

void TDataSet::CheckFieldName(const std::string& FieldName) const {
    if (FieldName.empty()) {
        DatabaseError(SFieldNameMissing, this);
    }
    if (FindField(FieldName) != nullptr) {
        DatabaseError(Format(SDuplicateFieldName, FieldName.c_str()), this);
    }
}

void TDataSet::CreateFields() {
    for (int i = 0; i < FFieldDefs->Count(); ++i) {
        std::unique_ptr<TField> field = FFieldDefs->Items(i).CreateField(nullptr);
        field->SetDataSet(this);
        FOwnFields.push_back(std::move(field));
    }
}

void TDataSet::DestroyFields() {
    // The moved-from vector is cleared because a move leaves its content unspecified; the fields
    // leave FFields and are freed when own goes out of scope.
    auto own = std::move(FOwnFields);
    FOwnFields.clear();
    for (auto& field : own) {
        FFields->Remove(field.get());
    }
}

void TDataSet::BindFields(bool Binding) {
    for (int i = 0; i < FFields->Count(); ++i) {
        TField* field = FFields->Fields(i);
        if (!Binding) {
            field->FFieldNo = 0;
            continue;
        }
        // Each field is matched to the field def of its name, and type and size must agree. The
        // message gives the field's value as expected and the def's as actual: a String field of
        // size 20 against a def of size 30 gives "Size mismatch for field 'N', expecting: 20
        // actual: 30".
        const int index = FFieldDefs->IndexOf(field->FieldName());
        if (index < 0) {
            FieldNotFoundError(field->FieldName(), this);
        }
        const TFieldDef& def = FFieldDefs->Items(index);
        if (def.DataType() != field->DataType()) {
            DatabaseError(Format(SFieldTypeMismatch, field->FieldName().c_str(),
                                 FieldTypeName(field->DataType()), FieldTypeName(def.DataType())),
                          this);
        }
        if (def.Size() != field->Size()) {
            DatabaseError(
                Format(SFieldSizeMismatch, field->FieldName().c_str(), field->Size(), def.Size()),
                this);
        }
        field->FFieldNo = def.FieldNo();
    }
}

void TDataSet::UpdateFieldDefs() {
    InternalInitFieldDefs();
}

void TDataSet::FieldDestroying(TField* Field) {
    // A field that goes while its dataset is open takes the records' reading order with it.
    if (Active()) {
        // A failure of Close goes to InternalHandleException, so the field always leaves FFields.
        try {
            Close();
        } catch (...) {
            InternalHandleException();
        }
    }
    FFields->Remove(Field);
}

void TDataSet::FieldRemoved(TField* Field) {
    // The loop walks a copy, and each source is checked against the live list, so a source removed
    // during a notice is skipped and the loop stays valid.
    const auto sources = FDataSources;
    for (TDataSource* source : sources) {
        if (std::find(FDataSources.begin(), FDataSources.end(), source) != FDataSources.end()) {
            source->NotifyFieldRemoved(Field);
        }
    }
}

// ----- data sources and events -----

void TDataSet::AddDataSource(TDataSource* DataSource) {
    FDataSources.push_back(DataSource);
    DataSource->FDataSet = this;
    DataSource->DataEvent(deUpdateState, nullptr, 0);
}

void TDataSet::RemoveDataSource(TDataSource* DataSource) {
    DataSource->FDataSet = nullptr;
    FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), DataSource),
                       FDataSources.end());
    DataSource->DataEvent(deUpdateState, nullptr, 0);
}

void TDataSet::DataEvent(TDataEvent Event, TField* Field, int Distance) {
    if (Event == deFieldChange) {
        FModified = true;
    }
    if (FDisableCount == 0) {
        const auto sources = FDataSources;
        for (TDataSource* source : sources) {
            if (std::find(FDataSources.begin(), FDataSources.end(), source) != FDataSources.end()) {
                source->DataEvent(Event, Field, Distance);
            }
        }
    } else if ((Event == deUpdateState && FState == dsInactive) || Event == deLayoutChange) {
        // While controls are disabled, notices are dropped; a layout change or a close turns the
        // one notice EnableControls will send into deLayoutChange.
        FEnableEvent = deLayoutChange;
    }
}

void TDataSet::DisableControls() {
    // Only the outermost call records the state and resets the pending notice to deDataSetChange.
    if (FDisableCount == 0) {
        FDisableState = FState;
        FEnableEvent = deDataSetChange;
    }
    ++FDisableCount;
}

void TDataSet::EnableControls() {
    // Calls beyond the matching DisableControls are ignored. For example, disabled in browse,
    // scrolled five times, then enabled: controls get one deDataSetChange. If the dataset was
    // closed meanwhile, they get deUpdateState only, since the second notice needs the dataset
    // active both before and after.
    if (FDisableCount == 0) {
        return;
    }
    if (--FDisableCount == 0) {
        if (FDisableState != FState) {
            DataEvent(deUpdateState);
        }
        if (FDisableState != dsInactive && FState != dsInactive) {
            DataEvent(FEnableEvent);
        }
    }
}

void TDataSet::Fire(const TDataSetNotifyEvent& Event, TDataSet* DataSet) {
    if (Event) {
        Event(DataSet);
    }
}
