#pragma once
// A small dataset over rows of texts held in memory, for testing the framework: it answers the
// cursor protocol with an index, as the catalogue's tables do, and logs the calls the framework
// makes to it.

#include "platform/db/DataSet.h"

#include <string>
#include <vector>

class TListDataSet : public TDataSet {
public:
    explicit TListDataSet(TComponent* AOwner = nullptr);
    ~TListDataSet() override;

    // The field names and the rows; set before opening.
    std::vector<std::string> Names;
    std::vector<std::vector<std::string>> Rows;
    // Makes InternalOpen fail after the fields were made.
    bool FailOpen = false;
    // Makes the next FailPosts posts fail.
    int FailPosts = 0;
    // The framework's calls, in order.
    std::vector<std::string> Log;

    bool GetFieldData(const TField* Field, std::string* Buffer) override;
    void SetFieldData(TField* Field, const std::string* Buffer) override;

    using TDataSet::ActiveBuffer;

protected:
    std::unique_ptr<std::byte[]> AllocRecordBuffer() override;
    void FreeRecordBuffer(std::unique_ptr<std::byte[]>& Buffer) override;
    void InternalInitRecord(TRecordBuffer Buffer) override;
    int GetRecordSize() override { return sizeof(int); }
    void GetBookmarkData(TRecordBuffer Buffer, void* Data) override;
    void SetBookmarkData(TRecordBuffer Buffer, const void* Data) override;
    TBookmarkFlag GetBookmarkFlag(TRecordBuffer Buffer) override;
    void SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) override;
    TGetResult GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) override;
    bool GetRecordAt(TRecordBuffer Buffer, int ARecNo) override;
    void InternalFirst() override;
    void InternalLast() override;
    void InternalSetToRecord(TRecordBuffer Buffer) override;
    void InternalGotoBookmark(const void* Bookmark) override;
    int GetRecordCount() override { return static_cast<int>(Rows.size()); }
    int GetRecNo() override;
    void InternalOpen() override;
    void InternalClose() override;
    void InternalInitFieldDefs() override;
    bool IsCursorOpen() override { return FOpen; }
    void InternalPost() override;
    void InternalDelete() override;

private:
    struct TBuffer {
        int Index = 0;
        TBookmarkFlag Flag = bfCurrent;
    };
    static TBuffer Read(TRecordBuffer Buffer);
    static void Write(TRecordBuffer Buffer, const TBuffer& Value);
    std::vector<std::string>* RowOf(TRecordBuffer Buffer);

    bool FOpen = false;
    int FCurrent = -1;
};
