#pragma once
// TDataSource: the go-between of one dataset and the data-aware controls that show it. It passes
// the dataset's notices on to its data links and offers them, while it is enabled, as its own
// OnDataChange and OnStateChange events.

#include "platform/classes/Component.h"
#include "platform/db/DBTypes.h"

#include <vector>

class TDataLink;

class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* ADataSet);
    // A disabled data source shows its links an inactive dataset.
    void SetEnabled(bool Value);
    // Whether the controls may put the dataset into edit mode by themselves.
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool Value) { FAutoEdit = Value; }
    // The dataset's state as the links see it: inactive without a dataset or while disabled.
    TDataSetState State() const { return FState; }
    // Puts a browsing dataset into edit mode, when AutoEdit allows it.
    void Edit();

    // OnDataChange(Sender, Field): a field's value changed (Field), or the record, the records or
    // the position changed, or the dataset became active (nullptr).
    void SetOnDataChange(TDataChangeEvent Value) { FOnDataChange = std::move(Value); }
    void SetOnStateChange(TDataSourceNotifyEvent Value) { FOnStateChange = std::move(Value); }

private:
    friend class TDataSet;
    friend class TDataLink;

    void DataEvent(TDataEvent Event, TField* Field, int Distance);
    void UpdateState();
    void SetState(TDataSetState Value);
    void NotifyDataLinks(TDataEvent Event, TField* Field, int Distance);
    void NotifyFieldRemoved(TField* Field);
    void AddDataLink(TDataLink* DataLink);
    void RemoveDataLink(TDataLink* DataLink);
    bool HasDataLink(const TDataLink* DataLink) const;

    TDataSet* FDataSet = nullptr;
    bool FEnabled = true;
    bool FAutoEdit = true;
    TDataSetState FState = dsInactive;
    std::vector<TDataLink*> FDataLinks; // not owned; each link leaves when it goes
    TDataChangeEvent FOnDataChange;
    TDataSourceNotifyEvent FOnStateChange;
};
