/*
 * Answers the framework's cursor protocol over Names and Rows and appends each call to Log. Each
 * record buffer holds a TBuffer, a zero-based row index plus a bookmark flag, which Read and Write
 * copy as bytes. FCurrent is the cursor's row. InternalFirst and InternalLast park it one before
 * the first row or one past the last, and GetRecord steps it and stamps the buffer. Field values
 * go through the active buffer's row at the field's list index, and a bookmark is that row index.
 */
#include "tests/platform/db/ListDataSet.h"

#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/sysutils/Exceptions.h"

#include <cstring>

TListDataSet::TListDataSet(TComponent* AOwner)
    : TDataSet(AOwner) {}

// Closing here, while this class's overrides are still dispatched to, runs its own InternalClose.
TListDataSet::~TListDataSet() {
    Close();
}

TListDataSet::TBuffer TListDataSet::Read(TRecordBuffer Buffer) {
    TBuffer value;
    std::memcpy(&value, Buffer, sizeof value);
    return value;
}

void TListDataSet::Write(TRecordBuffer Buffer, const TBuffer& Value) {
    std::memcpy(Buffer, &Value, sizeof Value);
}

// Only a buffer flagged bfCurrent whose index lies within Rows names a row. Any other flag, or an
// index a delete left past the end, gives null.
std::vector<std::string>* TListDataSet::RowOf(TRecordBuffer Buffer) {
    const TBuffer buffer = Read(Buffer);
    if (buffer.Flag != bfCurrent || buffer.Index < 0 ||
        buffer.Index >= static_cast<int>(Rows.size())) {
        return nullptr;
    }
    return &Rows[static_cast<size_t>(buffer.Index)];
}

// Without a row there is no value, so the call returns false. A null Buffer only asks whether a
// value exists.
bool TListDataSet::GetFieldData(const TField* Field, std::string* Buffer) {
    const std::vector<std::string>* row = RowOf(ActiveBuffer());
    if (row == nullptr) {
        return false;
    }
    if (Buffer != nullptr) {
        *Buffer = row->at(static_cast<size_t>(Field->Index()));
    }
    return true;
}

// A null Buffer stores "". The change is then reported through DataEvent as deFieldChange.
void TListDataSet::SetFieldData(TField* Field, const std::string* Buffer) {
    std::vector<std::string>* row = RowOf(ActiveBuffer());
    if (row == nullptr) {
        throw EDatabaseError("no row");
    }
    row->at(static_cast<size_t>(Field->Index())) = Buffer != nullptr ? *Buffer : "";
    DataEvent(deFieldChange, Field);
}

std::unique_ptr<std::byte[]> TListDataSet::AllocRecordBuffer() {
    return std::make_unique<std::byte[]>(sizeof(TBuffer));
}

void TListDataSet::FreeRecordBuffer(std::unique_ptr<std::byte[]>& Buffer) {
    Buffer.reset();
}

// TBuffer's defaults give a new record index 0 and the flag bfCurrent.
void TListDataSet::InternalInitRecord(TRecordBuffer Buffer) {
    Write(Buffer, TBuffer());
}

// The bookmark is the bare int index, matching the sizeof(int) given to SetBookmarkSize at open.
void TListDataSet::GetBookmarkData(TRecordBuffer Buffer, void* Data) {
    const int index = Read(Buffer).Index;
    std::memcpy(Data, &index, sizeof index);
}

void TListDataSet::SetBookmarkData(TRecordBuffer Buffer, const void* Data) {
    TBuffer value = Read(Buffer);
    std::memcpy(&value.Index, Data, sizeof value.Index);
    Write(Buffer, value);
}

TBookmarkFlag TListDataSet::GetBookmarkFlag(TRecordBuffer Buffer) {
    return Read(Buffer).Flag;
}

void TListDataSet::SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) {
    TBuffer value = Read(Buffer);
    value.Flag = Value;
    Write(Buffer, value);
}

// From -1, gmNext reaches row 0; from Rows.size(), gmPrior reaches the last row. At an end nothing
// moves: with 3 rows and FCurrent 2, gmNext finds 2 >= 2 and returns grEOF.
TGetResult TListDataSet::GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool) {
    static const char* const names[] = {"Current", "Next", "Prior"};
    Log.push_back(std::string("GetRecord ") + names[GetMode]);
    const int count = static_cast<int>(Rows.size());
    switch (GetMode) {
    case gmCurrent:
        if (FCurrent < 0 || FCurrent >= count) {
            return grEOF;
        }
        break;
    case gmNext:
        if (FCurrent >= count - 1) {
            return grEOF;
        }
        ++FCurrent;
        break;
    case gmPrior:
        if (FCurrent <= 0) {
            return grBOF;
        }
        --FCurrent;
        break;
    }
    Write(Buffer, TBuffer{FCurrent, bfCurrent});
    return grOK;
}

// ARecNo is one-based, so record 3 is index 2. FCurrent is left alone, and the cursor does not
// move.
bool TListDataSet::GetRecordAt(TRecordBuffer Buffer, int ARecNo) {
    if (ARecNo < 1 || ARecNo > static_cast<int>(Rows.size())) {
        return false;
    }
    Write(Buffer, TBuffer{ARecNo - 1, bfCurrent});
    return true;
}

void TListDataSet::InternalFirst() {
    Log.push_back("InternalFirst");
    FCurrent = -1;
}

void TListDataSet::InternalLast() {
    Log.push_back("InternalLast");
    FCurrent = static_cast<int>(Rows.size());
}

// Puts the cursor back on the buffer's row before the framework steps from it.
void TListDataSet::InternalSetToRecord(TRecordBuffer Buffer) {
    Log.push_back("InternalSetToRecord");
    FCurrent = Read(Buffer).Index;
}

void TListDataSet::InternalGotoBookmark(const void* Bookmark) {
    Log.push_back("InternalGotoBookmark");
    std::memcpy(&FCurrent, Bookmark, sizeof FCurrent);
}

// UpdateCursorPos first brings FCurrent in line with the active record.
int TListDataSet::GetRecNo() {
    UpdateCursorPos();
    return FCurrent + 1;
}

void TListDataSet::InternalInitFieldDefs() {
    FieldDefs()->Clear();
    for (const std::string& name : Names) {
        FieldDefs()->Add(name, ftString, 20);
    }
}

// Definitions, default fields and binding come before the FailOpen throw, so a failed open leaves
// fields for the framework to clear. FCurrent is set to -1 so that the first gmNext lands on row
// 0.
void TListDataSet::InternalOpen() {
    Log.push_back("InternalOpen");
    InternalInitFieldDefs();
    if (DefaultFields()) {
        CreateFields();
    }
    BindFields(true);
    if (FailOpen) {
        throw EDatabaseError("open failed");
    }
    SetBookmarkSize(sizeof(int));
    FCurrent = -1;
    FOpen = true;
}

void TListDataSet::InternalClose() {
    Log.push_back("InternalClose");
    BindFields(false);
    if (DefaultFields()) {
        DestroyFields();
    }
    FOpen = false;
    FCurrent = -1;
}

// Each failing post uses up one count. SetFieldData has already written into Rows, so nothing is
// stored here.
void TListDataSet::InternalPost() {
    Log.push_back("InternalPost");
    if (FailPosts > 0) {
        --FailPosts;
        throw EDatabaseError("post failed");
    }
}

// If the erased row was the last one, the cursor steps back. Deleting the only row leaves FCurrent
// at -1.
void TListDataSet::InternalDelete() {
    Log.push_back("InternalDelete");
    Rows.erase(Rows.begin() + FCurrent);
    if (FCurrent >= static_cast<int>(Rows.size())) {
        --FCurrent;
    }
}
