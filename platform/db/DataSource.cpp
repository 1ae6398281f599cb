/*
 * Relays a dataset's notices to the data links of its controls and to its own events. The dataset
 * calls DataEvent: deUpdateState recomputes the state the links see, which is the dataset's state
 * only while the source is enabled and attached. Every other event is passed on only while that
 * state is not inactive. Links join and leave through AddDataLink and RemoveDataLink, which keep
 * each link's back-pointer in step with the list.
 */
#include "platform/db/DataSource.h"

#include "platform/db/DataLink.h"
#include "platform/db/DataSet.h"

#include <algorithm>

TDataSource::TDataSource(TComponent* AOwner)
    : TComponent(AOwner) {}

TDataSource::~TDataSource() {
    BeginDestroy();
    // The handlers are dropped before the dataset is left, so whatever leaving sets off reaches no
    // OnDataChange or OnStateChange handler.
    FOnDataChange = nullptr;
    FOnStateChange = nullptr;
    try {
        SetDataSet(nullptr);
    } catch (...) {
        // The links have been told; a control that fails to follow cannot stop the data source
        // from going.
    }
    while (!FDataLinks.empty()) {
        try {
            RemoveDataLink(FDataLinks.back());
        } catch (...) {
            // As above: the link has already left.
        }
    }
}

// This method only calls the dataset's RemoveDataSource and AddDataSource; FDataSet is never
// written here.
void TDataSource::SetDataSet(TDataSet* ADataSet) {
    if (ADataSet == FDataSet) {
        return;
    }
    if (FDataSet != nullptr) {
        FDataSet->RemoveDataSource(this);
    }
    if (ADataSet != nullptr) {
        ADataSet->AddDataSource(this);
    }
}

void TDataSource::SetEnabled(bool Value) {
    FEnabled = Value;
    UpdateState();
}

void TDataSource::Edit() {
    // FState is the state the links see, so a disabled or detached source never starts an edit.
    if (FAutoEdit && FState == dsBrowse) {
        FDataSet->Edit();
    }
}

void TDataSource::DataEvent(TDataEvent Event, TField* Field, int Distance) {
    // This case is handled before the inactive test because it is the event that can bring an
    // inactive source back to life.
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == dsInactive) {
        return;
    }
    // Links hear each event before the OnDataChange handler does. Only deFieldChange names a
    // field; the other content events pass nullptr.
    NotifyDataLinks(Event, Field, Distance);
    switch (Event) {
    case deFieldChange:
        if (FOnDataChange) {
            FOnDataChange(this, Field);
        }
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (FOnDataChange) {
            FOnDataChange(this, nullptr);
        }
        break;
    case deUpdateRecord:
    case deUpdateState:
    case deCheckBrowseMode:
        break;
    }
}

void TDataSource::UpdateState() {
    SetState(FEnabled && FDataSet != nullptr ? FDataSet->State() : dsInactive);
}

void TDataSource::SetState(TDataSetState Value) {
    if (FState == Value) {
        return;
    }
    // Example: going from dsInactive to dsBrowse notifies the links, fires OnStateChange, then
    // OnDataChange(nullptr). Going from dsBrowse to dsEdit skips the last step.
    const TDataSetState prior = FState;
    FState = Value;
    NotifyDataLinks(deUpdateState, nullptr, 0);
    if (FOnStateChange) {
        FOnStateChange(this);
    }
    if (prior == dsInactive && FOnDataChange) {
        FOnDataChange(this, nullptr);
    }
}

bool TDataSource::HasDataLink(const TDataLink* DataLink) const {
    return std::find(FDataLinks.begin(), FDataLinks.end(), DataLink) != FDataLinks.end();
}

void TDataSource::NotifyDataLinks(TDataEvent Event, TField* Field, int Distance) {
    // The loop runs over a copy because a handler may add or remove links. HasDataLink skips any
    // link removed meanwhile, and links added during the loop miss this event.
    const auto links = FDataLinks;
    for (TDataLink* link : links) {
        if (HasDataLink(link)) {
            link->DataEvent(Event, Field, Distance);
        }
    }
}

void TDataSource::NotifyFieldRemoved(TField* Field) {
    const auto links = FDataLinks;
    for (TDataLink* link : links) {
        if (HasDataLink(link)) {
            link->FieldRemoved(Field);
        }
    }
}

void TDataSource::AddDataLink(TDataLink* DataLink) {
    FDataLinks.push_back(DataLink);
    // The back-pointer is set before UpdateState, so the link sees this source and its state at
    // once.
    DataLink->FDataSource = this;
    DataLink->UpdateState();
}

void TDataSource::RemoveDataLink(TDataLink* DataLink) {
    // The link is detached and off the list before its UpdateState runs, which then sees no
    // source.
    DataLink->FDataSource = nullptr;
    FDataLinks.erase(std::remove(FDataLinks.begin(), FDataLinks.end(), DataLink), FDataLinks.end());
    DataLink->UpdateState();
}
