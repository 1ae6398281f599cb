/*
 * Keeps the cursor as a 0-based index, FCurrent, into the in-memory record list, and stores only
 * that index in each record buffer, as a TRecInfo copied in and out byte for byte. GetRecord moves
 * the index and writes it into the buffer the framework asks to fill; InternalSetToRecord and
 * InternalGotoBookmark read it back into the cursor. InternalOpen sets up and binds the fields,
 * then loads labels and records, and only then sizes buffers and marks the cursor open.
 * InternalClose undoes this and empties the records.
 */
#include "texttable/uCustDataset.h"

#include "platform/classes/ExceptionHook.h"
#include "platform/db/Field.h"

#include <exception>

#include <cstring>

TCustDataSet::TCustDataSet(TComponent* AOwner)
    : TDataSet(AOwner) {}

TCustDataSet::~TCustDataSet() {
    // Close may throw; the error is shown through InternalHandleException so that it does not
    // leave the destructor.
    try {
        Close();
    } catch (...) {
        InternalHandleException();
    }
}

TRecInfo TCustDataSet::RecInfo(TRecordBuffer Buffer) {
    TRecInfo info;
    // The buffer is a plain byte array, so the record info is copied out rather than read in
    // place, which needs no alignment of the buffer.
    std::memcpy(&info, Buffer, sizeof info);
    return info;
}

void TCustDataSet::SetRecInfo(TRecordBuffer Buffer, const TRecInfo& Info) {
    std::memcpy(Buffer, &Info, sizeof Info);
}

int TCustDataSet::GetRecordCount() {
    return FRecords.Count();
}

int TCustDataSet::GetRecNo() {
    UpdateCursorPos();
    // The cursor is 0-based: index 0 gives record number 1.
    return FCurrent + 1;
}

void TCustDataSet::SetRecNo(int Value) {
    if (Value < 1 || Value > GetRecordCount()) {
        throw EDatabaseError("SetRecNo: out of range");
    }
    CheckBrowseMode();
    // Record number 3 becomes index 2; Resync then refills the framework's buffers from the new
    // position.
    FCurrent = Value - 1;
    Resync(0);
}

std::unique_ptr<std::byte[]> TCustDataSet::AllocRecordBuffer() {
    return std::make_unique<std::byte[]>(static_cast<size_t>(FRecordBufferSize));
}

void TCustDataSet::FreeRecordBuffer(std::unique_ptr<std::byte[]>& Buffer) {
    Buffer.reset();
}

void TCustDataSet::GetBookmarkData(TRecordBuffer Buffer, void* Data) {
    const std::int32_t bookmark = RecInfo(Buffer).Bookmark;
    std::memcpy(Data, &bookmark, sizeof bookmark);
}

TBookmarkFlag TCustDataSet::GetBookmarkFlag(TRecordBuffer Buffer) {
    return RecInfo(Buffer).BookmarkFlag;
}

void TCustDataSet::SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) {
    TRecInfo info = RecInfo(Buffer);
    info.BookmarkFlag = Value;
    SetRecInfo(Buffer, info);
}

void TCustDataSet::SetBookmarkData(TRecordBuffer Buffer, const void* Data) {
    TRecInfo info = RecInfo(Buffer);
    std::memcpy(&info.Bookmark, Data, sizeof info.Bookmark);
    SetRecInfo(Buffer, info);
}

TGetResult TCustDataSet::GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool) {
    const std::int32_t count = FRecords.Count();
    switch (GetMode) {
    case gmCurrent:
        if (FCurrent < 0 || FCurrent >= count) {
            return grEOF;
        }
        break;
    case gmNext:
        // With 3 records an index of 2 is the last one, so it gives EOF; with no records, count -
        // 1 is -1 and the starting index of -1 also gives EOF.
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
    // The record's index serves as both its number and its bookmark.
    SetRecInfo(Buffer, TRecInfo{FCurrent, FCurrent, bfCurrent});
    return grOK;
}

bool TCustDataSet::GetRecordAt(TRecordBuffer Buffer, int ARecNo) {
    if (ARecNo < 1 || ARecNo > GetRecordCount()) {
        return false;
    }
    SetRecInfo(Buffer, TRecInfo{ARecNo - 1, ARecNo - 1, bfCurrent});
    return true;
}

int TCustDataSet::GetRecordSize() {
    return 4;
}

void TCustDataSet::InternalFirst() {
    // One before the first record, so the next gmNext lands on index 0.
    FCurrent = -1;
}

void TCustDataSet::InternalLast() {
    // One past the last record, so with 3 records the next gmPrior lands on index 2.
    FCurrent = FRecords.Count();
}

void TCustDataSet::InternalGotoBookmark(const void* Bookmark) {
    if (Bookmark != nullptr) {
        // The bookmark holds the 4-byte index that GetBookmarkData wrote.
        std::memcpy(&FCurrent, Bookmark, sizeof FCurrent);
    }
}

void TCustDataSet::InternalHandleException() {
    const std::exception_ptr current = std::current_exception();
    // When no exception is being handled, or no handler is set, there is nothing to show.
    if (current == nullptr || ApplicationHandleException == nullptr) {
        return;
    }
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        ApplicationHandleException(e);
    } catch (...) {
        // Not one of ours: nothing to show.
    }
}

void TCustDataSet::InternalInitRecord(TRecordBuffer Buffer) {
    // After an open, FRecordBufferSize equals sizeof(TRecInfo).
    std::memset(Buffer, 0, static_cast<size_t>(FRecordBufferSize));
}

void TCustDataSet::InternalSetToRecord(TRecordBuffer Buffer) {
    FCurrent = RecInfo(Buffer).RecNo;
}

bool TCustDataSet::IsCursorOpen() {
    return FIsOpen;
}

void TCustDataSet::InternalOpen() {
    // Field definitions and fields must exist before binding; labels need bound fields, and the
    // records come last.
    InternalInitFieldDefs();
    if (DefaultFields()) {
        CreateFields();
    }
    try {
        BindFields(true);
    } catch (...) {
        // Fields declared beforehand still take their labels, so that views of the closed table
        // show their heads as they would show them open.
        if (!DefaultFields()) {
            try {
                LoadDisplayLabels();
            } catch (...) {
                // a label line short of labels: the binding's failure is the one to tell
            }
        }
        // The binding's own exception is the one passed on.
        throw;
    }
    LoadDisplayLabels();
    LoadRecords();
    // Buffers that the framework allocates from here on get this size.
    FRecordBufferSize = sizeof(TRecInfo);
    FCurrent = -1;
    SetBookmarkSize(sizeof(std::int32_t));
    FIsOpen = true;
}

void TCustDataSet::InternalClose() {
    // Fields are unbound before any default ones are destroyed; the cursor goes back to before the
    // first record for the next open.
    BindFields(false);
    if (DefaultFields()) {
        DestroyFields();
    }
    FRecords.Clear();
    FCurrent = -1;
    FIsOpen = false;
}
