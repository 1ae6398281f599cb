#pragma once
// TDataSet: the abstract dataset of the class library's framework. It keeps the state (inactive,
// browse, edit, insert), one active record buffer with the beginning- and end-of-file conditions,
// the fields and field definitions, the data sources that follow it and the data events; a derived
// dataset supplies the records through the cursor operations below (record buffers, one step of the
// cursor at a time, bookmarks, field values).
//
// The framework keeps one active buffer. A move asks the derived dataset for the next or prior
// record into a spare buffer and makes it the active one only when the request succeeds, so a move
// past either end leaves the active record as it was. Before an operation on the current record
// (delete, post, cancel, reading the record number, the next step of the cursor) the framework puts
// the cursor back on the active record through InternalSetToRecord.
//
// A derived dataset's destructor must Close() the dataset itself: the framework's destructor can no
// longer reach the derived dataset's operations.

#include "platform/classes/Component.h"
#include "platform/db/DBTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFieldDefs;
class TFields;

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* AOwner);
    ~TDataSet() override;

    // Opening and closing. A failed open closes the dataset again and passes the exception on
    // unchanged.
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool Value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return FState; }

    // Walking. Each move first posts or cancels a pending edit.
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Moves up to Distance records forward (or back, when negative); returns how far it went.
    int MoveBy(int Distance);
    bool Bof() const { return FBOF; }
    bool Eof() const { return FEOF; }
    // True when there is no active record: a closed or empty dataset.
    bool IsEmpty() const { return !FHasRecord; }
    int RecordCount() { return GetRecordCount(); }
    // The 1-based number of the active record, as the derived dataset counts.
    int RecNo() { return GetRecNo(); }
    // Makes the record of that number the active one (derived datasets that number their records).
    virtual void SetRecNo(int Value);
    int RecordSize() { return GetRecordSize(); }

    // Bookmarks: GetBookmark names the active record (empty when there is none); GotoBookmark makes
    // that record active again or fails with "Record not found".
    TBookmark GetBookmark();
    void GotoBookmark(const TBookmark& Bookmark);
    void FreeBookmark(TBookmark& Bookmark) { Bookmark.clear(); }

    // Editing.
    void Edit();
    void Post();
    void Cancel();
    void Insert();
    void Append();
    void Delete();
    // Posts a pending edit when fields were changed, cancels it otherwise.
    void CheckBrowseMode();
    // Lets the controls write their pending values into the fields.
    void UpdateRecord();
    bool CanModify() { return GetCanModify(); }
    bool Modified() const { return FModified; }

    // Fields.
    TFields* Fields() const { return FFields.get(); }
    TFieldDefs* FieldDefs() const { return FFieldDefs.get(); }
    int FieldCount() const;
    // Fails with "Field '%s' not found", preceded by the dataset's name and followed by where its
    // data comes from (SourceName).
    TField* FieldByName(const std::string& FieldName) const;
    // Where the dataset's data comes from (a file's path), as the messages of its field errors
    // name it; empty when there is nothing to name.
    virtual std::string SourceName() const { return std::string(); }
    TField* FindField(const std::string& FieldName) const;
    // True while the dataset is open with the fields it made itself from its field definitions.
    bool DefaultFields() const { return FDefaultFields; }

    // The framework's filter text; what it means is the derived dataset's affair.
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool Value) { FFiltered = Value; }

    // While controls are disabled the data sources hear nothing. When the last EnableControls
    // comes, they hear once that the state changed (when it differs from the state at
    // DisableControls), and, when the dataset was open then and is open now, once that the dataset
    // changed (or that its layout changed, when it was closed in between or its fields changed).
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount != 0; }

    // Runs Read with the record numbered ARecNo (1-based) standing in for the active record, so
    // that the fields give that record's values; the cursor, the state, the active record and the
    // data sources are left alone, and fields cannot be written meanwhile. Returns false, without
    // calling Read, when the dataset is closed or has no such record. Meant for views that show
    // many records at once, such as a grid.
    bool ReadRecordAt(int ARecNo, const std::function<void()>& Read);

    // Fills the active buffer again around the cursor; with rmExact the cursor's record must exist
    // ("Record not found").
    void Resync(TResyncMode Mode);
    // Puts the derived dataset's cursor on the active record.
    void UpdateCursorPos();

    // Field values of the active record, as the fields read and write them. GetFieldData reads into
    // Buffer (or only tests, with nullptr) and returns false when there is no value; SetFieldData
    // writes Buffer (nullptr: an empty value) and tells the data sources through deFieldChange.
    virtual bool GetFieldData(const TField* Field, std::string* Buffer) = 0;
    virtual void SetFieldData(TField* Field, const std::string* Buffer) = 0;

    // Events.
    void SetBeforeOpen(TDataSetNotifyEvent Value) { FBeforeOpen = std::move(Value); }
    void SetAfterOpen(TDataSetNotifyEvent Value) { FAfterOpen = std::move(Value); }
    void SetBeforeClose(TDataSetNotifyEvent Value) { FBeforeClose = std::move(Value); }
    void SetAfterClose(TDataSetNotifyEvent Value) { FAfterClose = std::move(Value); }
    void SetBeforeInsert(TDataSetNotifyEvent Value) { FBeforeInsert = std::move(Value); }
    void SetAfterInsert(TDataSetNotifyEvent Value) { FAfterInsert = std::move(Value); }
    void SetBeforeEdit(TDataSetNotifyEvent Value) { FBeforeEdit = std::move(Value); }
    void SetAfterEdit(TDataSetNotifyEvent Value) { FAfterEdit = std::move(Value); }
    void SetBeforePost(TDataSetNotifyEvent Value) { FBeforePost = std::move(Value); }
    void SetAfterPost(TDataSetNotifyEvent Value) { FAfterPost = std::move(Value); }
    void SetBeforeCancel(TDataSetNotifyEvent Value) { FBeforeCancel = std::move(Value); }
    void SetAfterCancel(TDataSetNotifyEvent Value) { FAfterCancel = std::move(Value); }
    void SetBeforeDelete(TDataSetNotifyEvent Value) { FBeforeDelete = std::move(Value); }
    void SetAfterDelete(TDataSetNotifyEvent Value) { FAfterDelete = std::move(Value); }
    void SetBeforeScroll(TDataSetNotifyEvent Value) { FBeforeScroll = std::move(Value); }
    void SetAfterScroll(TDataSetNotifyEvent Value) { FAfterScroll = std::move(Value); }
    void SetOnCalcFields(TDataSetNotifyEvent Value) { FOnCalcFields = std::move(Value); }
    void SetOnDeleteError(TDataSetErrorEvent Value) { FOnDeleteError = std::move(Value); }
    void SetOnEditError(TDataSetErrorEvent Value) { FOnEditError = std::move(Value); }
    void SetOnFilterRecord(TFilterRecordEvent Value) { FOnFilterRecord = std::move(Value); }
    void SetOnNewRecord(TDataSetNotifyEvent Value) { FOnNewRecord = std::move(Value); }
    void SetOnPostError(TDataSetErrorEvent Value) { FOnPostError = std::move(Value); }
    const TDataSetNotifyEvent& OnCalcFields() const { return FOnCalcFields; }
    const TFilterRecordEvent& OnFilterRecord() const { return FOnFilterRecord; }

protected:
    // Record buffers.
    virtual std::unique_ptr<std::byte[]> AllocRecordBuffer() = 0;
    virtual void FreeRecordBuffer(std::unique_ptr<std::byte[]>& Buffer) = 0;
    virtual void InternalInitRecord(TRecordBuffer Buffer) = 0;
    virtual int GetRecordSize() = 0;

    // Bookmarks, held in the buffers.
    virtual void GetBookmarkData(TRecordBuffer Buffer, void* Data) = 0;
    virtual void SetBookmarkData(TRecordBuffer Buffer, const void* Data) = 0;
    virtual TBookmarkFlag GetBookmarkFlag(TRecordBuffer Buffer) = 0;
    virtual void SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) = 0;

    // The cursor. GetRecord takes one step (or none, for gmCurrent) and fills Buffer when it
    // succeeds; a request past either end reports grBOF or grEOF and leaves the cursor where it
    // was.
    virtual TGetResult GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) = 0;
    // Fills Buffer with the record numbered ARecNo without moving the cursor; false when there is
    // no such record or the dataset does not number its records.
    virtual bool GetRecordAt(TRecordBuffer Buffer, int ARecNo);
    virtual void InternalFirst() = 0;
    virtual void InternalLast() = 0;
    virtual void InternalSetToRecord(TRecordBuffer Buffer) = 0;
    virtual void InternalGotoBookmark(const void* Bookmark) = 0;
    virtual int GetRecordCount();
    virtual int GetRecNo();

    // Opening and closing. InternalOpen describes the fields (InternalInitFieldDefs), makes or
    // binds them (CreateFields, BindFields) and readies the records; InternalClose undoes it.
    // IsCursorOpen tells whether the derived dataset's cursor is open.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual void InternalInitFieldDefs() = 0;
    virtual bool IsCursorOpen() = 0;

    // Changing data.
    virtual bool GetCanModify();
    virtual void InternalEdit();
    virtual void InternalInsert();
    virtual void InternalPost() = 0;
    virtual void InternalCancel();
    virtual void InternalDelete() = 0;

    // Called with an exception that cannot reach a caller (while the dataset is being destroyed);
    // call it from inside a catch block.
    virtual void InternalHandleException();

    // For derived datasets.
    TRecordBuffer ActiveBuffer() const;
    void SetBookmarkSize(int Value) { FBookmarkSize = Value; }
    // One field per field definition, in definition order, owned by the dataset.
    void CreateFields();
    // Frees the fields made by CreateFields.
    void DestroyFields();
    // Binds every field to the field definition of its name (type and size must agree), or unbinds.
    void BindFields(bool Binding);
    void DataEvent(TDataEvent Event, TField* Field = nullptr, int Distance = 0);
    void CheckActive() const;
    void CheckInactive() const;

private:
    friend class TField;
    friend class TFields;
    friend class TFieldDefs;
    friend class TDataSource;

    using TOperation = void (TDataSet::*)();

    void SetState(TDataSetState Value);
    void CloseCursor();
    void ClearBuffers();
    bool GetNextRecord();
    bool GetPriorRecord();
    bool FetchInto(TGetMode GetMode, bool DoCheck);
    void InitRecord(TRecordBuffer Buffer);
    void BeginInsertAppend();
    void EndInsertAppend();
    void CheckCanModify();
    void CheckEditing() const;
    void CheckOperation(TOperation Operation, const TDataSetErrorEvent& ErrorEvent);
    void CheckFieldName(const std::string& FieldName) const;
    void UpdateFieldDefs();
    void FieldDestroying(TField* Field);
    void FieldRemoved(TField* Field);
    void AddDataSource(TDataSource* DataSource);
    void RemoveDataSource(TDataSource* DataSource);
    static void Fire(const TDataSetNotifyEvent& Event, TDataSet* DataSet);

    TDataSetState FState = dsInactive;
    std::unique_ptr<std::byte[]> FBuffer;      // the active record
    std::unique_ptr<std::byte[]> FFetchBuffer; // receives each request before it becomes active
    TRecordBuffer FReadBuffer = nullptr;       // stands in for the active one in ReadRecordAt
    bool FHasRecord = false;
    bool FBOF = true;
    bool FEOF = true;
    int FBookmarkSize = 0;
    bool FDefaultFields = false;
    bool FModified = false;
    std::unique_ptr<TFields> FFields;
    std::unique_ptr<TFieldDefs> FFieldDefs;
    std::vector<std::unique_ptr<TField>> FOwnFields;
    std::vector<TDataSource*> FDataSources;
    int FDisableCount = 0;
    TDataSetState FDisableState = dsInactive;
    TDataEvent FEnableEvent = deDataSetChange;
    std::string FFilter;
    bool FFiltered = false;

    TDataSetNotifyEvent FBeforeOpen, FAfterOpen, FBeforeClose, FAfterClose;
    TDataSetNotifyEvent FBeforeInsert, FAfterInsert, FBeforeEdit, FAfterEdit;
    TDataSetNotifyEvent FBeforePost, FAfterPost, FBeforeCancel, FAfterCancel;
    TDataSetNotifyEvent FBeforeDelete, FAfterDelete, FBeforeScroll, FAfterScroll;
    TDataSetNotifyEvent FOnCalcFields, FOnNewRecord;
    TDataSetErrorEvent FOnDeleteError, FOnEditError, FOnPostError;
    TFilterRecordEvent FOnFilterRecord;
};
