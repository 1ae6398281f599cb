#pragma once
// TCustDataSet: the abstract base of the catalogue's tables. It keeps a table's records in memory
// (a TRecordStore) and one index into them as the cursor, and answers the dataset framework's
// cursor protocol with it: record buffers, the next, prior, first and last record, record numbers,
// the record count and bookmarks. A derived table defines the fields, reads and writes field
// values, and fills the records (LoadRecords) and the fields' display labels (LoadDisplayLabels).
//
// A record number is the record's 1-based position in the list; a bookmark is its 0-based index
// (4 bytes). A record buffer holds only that index, never field values.

#include "platform/db/DataSet.h"
#include "texttable/RecordStore.h"

#include <cstdint>
#include <memory>
#include <vector>

// The record buffer: the index of the record shown, the same index as its bookmark, and the
// framework's bookmark flag.
struct TRecInfo {
    std::int32_t RecNo = 0;
    std::int32_t Bookmark = 0;
    TBookmarkFlag BookmarkFlag = bfCurrent;
};

class TCustDataSet : public TDataSet {
public:
    explicit TCustDataSet(TComponent* AOwner);
    ~TCustDataSet() override;

    // Makes record Value active; fails with "SetRecNo: out of range" outside 1 to the record
    // count, and then changes nothing.
    void SetRecNo(int Value) override;

protected:
    // Fills the record list from the table's source.
    virtual void LoadRecords() = 0;
    // Gives the fields their display labels; also to fields declared beforehand when an open
    // fails to bind them, so that they keep the labels their source gives.
    virtual void LoadDisplayLabels() = 0;

    TRecordStore& Records() { return FRecords; }
    const TRecordStore& Records() const { return FRecords; }
    int Current() const { return FCurrent; }
    void SetCurrent(int Value) { FCurrent = Value; }
    // The record buffer's contents.
    static TRecInfo RecInfo(TRecordBuffer Buffer);
    static void SetRecInfo(TRecordBuffer Buffer, const TRecInfo& Info);

    int GetRecordCount() override;
    int GetRecNo() override;
    void InternalInsert() override {}
    std::unique_ptr<std::byte[]> AllocRecordBuffer() override;
    void FreeRecordBuffer(std::unique_ptr<std::byte[]>& Buffer) override;
    void GetBookmarkData(TRecordBuffer Buffer, void* Data) override;
    TBookmarkFlag GetBookmarkFlag(TRecordBuffer Buffer) override;
    TGetResult GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) override;
    bool GetRecordAt(TRecordBuffer Buffer, int ARecNo) override;
    int GetRecordSize() override;
    void InternalClose() override;
    void InternalDelete() override {}
    void InternalFirst() override;
    void InternalGotoBookmark(const void* Bookmark) override;
    // Shows the exception being handled in the application's error box.
    void InternalHandleException() override;
    void InternalInitRecord(TRecordBuffer Buffer) override;
    void InternalLast() override;
    void InternalOpen() override;
    void InternalPost() override {}
    void InternalSetToRecord(TRecordBuffer Buffer) override;
    bool IsCursorOpen() override;
    void SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) override;
    void SetBookmarkData(TRecordBuffer Buffer, const void* Data) override;

private:
    bool FIsOpen = false;
    TRecordStore FRecords;
    std::int32_t FRecordBufferSize = 0;
    std::int32_t FCurrent = -1;
};
