#pragma once
// TDataLink: how a data-aware control follows a data source. The link hears the dataset's notices
// through its data source and turns them into the virtual calls below, which a control overrides.
// By default a scroll of the dataset and a change of its layout arrive as DataSetChanged, and
// DataSetChanged arrives as RecordChanged(nullptr).

#include "platform/db/DBTypes.h"

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* ADataSource);
    TDataSet* DataSet() const;
    // True while the data source shows an active dataset.
    bool Active() const { return FActive; }
    // True while the dataset is editing or inserting and the link is not read-only.
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);

    // Asks the data source to put the dataset into edit mode; returns Editing().
    bool Edit();
    // Calls UpdateData, with the link's own field notices held back meanwhile.
    void UpdateRecord();

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int /*Distance*/) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*Field*/) {}
    virtual void UpdateData() {}
    // The field has left the dataset (it is being freed); a link that holds it lets it go.
    virtual void FieldRemoved(TField* /*Field*/) {}

private:
    friend class TDataSource;

    void DataEvent(TDataEvent Event, TField* Field, int Distance);
    void UpdateState();
    void SetActive(bool Value);
    void SetEditing(bool Value);

    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
};
