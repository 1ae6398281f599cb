/*
 * Turns a data source's notices into a data-aware control's virtual calls. DataEvent keeps Active
 * and Editing in step with the dataset's state and passes other notices on only while the link is
 * active. UpdateRecord marks the span in which the control writes its own values, so their field
 * notices are not echoed back to it.
 */
#include "platform/db/DataLink.h"

#include "platform/db/DataSource.h"

#include <algorithm>

// Erases itself straight from the source's list, so the source keeps no pointer to a freed link.
TDataLink::~TDataLink() {
    if (FDataSource != nullptr) {
        auto& links = FDataSource->FDataLinks;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
}

// FDataSource is not assigned here; that is left to the friend data source's RemoveDataLink and
// AddDataLink.
void TDataLink::SetDataSource(TDataSource* ADataSource) {
    if (ADataSource == FDataSource) {
        return;
    }
    if (FDataSource != nullptr) {
        FDataSource->RemoveDataLink(this);
    }
    if (ADataSource != nullptr) {
        ADataSource->AddDataLink(this);
    }
}

TDataSet* TDataLink::DataSet() const {
    return FDataSource != nullptr ? FDataSource->DataSet() : nullptr;
}

void TDataLink::SetReadOnly(bool Value) {
    FReadOnly = Value;
    UpdateState();
}

// FEditing changes only through deUpdateState notices, so the result reflects whatever state
// change the source's Edit caused.
bool TDataLink::Edit() {
    if (!FReadOnly && FDataSource != nullptr) {
        FDataSource->Edit();
    }
    return FEditing;
}

void TDataLink::UpdateRecord() {
    // The guard clears FUpdating even when UpdateData throws.
    struct TUpdating {
        bool& Flag;
        ~TUpdating() { Flag = false; }
    } updating{FUpdating};
    FUpdating = true;
    UpdateData();
}

void TDataLink::DataEvent(TDataEvent Event, TField* Field, int Distance) {
    // Handled before the FActive test, so an inactive link can learn that it has become active.
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (!FActive) {
        return;
    }
    switch (Event) {
    case deFieldChange:
    case deRecordChange:
        if (!FUpdating) {
            RecordChanged(Field);
        }
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled(Distance);
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case deUpdateState:
        break;
    }
}

void TDataLink::UpdateState() {
    const TDataSetState state = FDataSource != nullptr ? FDataSource->State() : dsInactive;
    SetActive(state != dsInactive);
    SetEditing(IsEditMode(state) && !FReadOnly);
}

void TDataLink::SetActive(bool Value) {
    if (FActive != Value) {
        FActive = Value;
        ActiveChanged();
    }
}

void TDataLink::SetEditing(bool Value) {
    if (FEditing != Value) {
        FEditing = Value;
        EditingChanged();
    }
}
