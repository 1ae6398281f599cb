/*
 * Keeps a two-column tree widget in step with the current record of a data source. TNVDataLink
 * reacts to activation and to dataset changes by calling LoadRecord or ClearItems on the list.
 * LoadRecord walks either the dataset's visible fields or the names held in TDataFields, and adds
 * one row per field through AddPair. TNotifier is a separate component registered for free
 * notification on the data source, so that the source's removal reaches the list, which is a
 * QTreeWidget rather than a component. TDataField finds its list through the owning collection, so
 * that a new name can be checked against an open dataset.
 */
#include "components/qdDBListView.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/CodePage.h"

#include <QHeaderView>

// Hears of the data source's end on the list's behalf.
class TqdDBListView::TNotifier : public TComponent {
public:
    // Made without an owner; the list's unique_ptr alone owns it.
    explicit TNotifier(TqdDBListView* AView)
        : TComponent(nullptr)
        , FView(AView) {}

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        // The base handling runs first; then every notice is passed on to the list, which decides
        // whether it concerns its data source.
        TComponent::Notification(AComponent, Operation);
        FView->Notification(AComponent, Operation);
    }

private:
    TqdDBListView* FView;
};

void TNVDataLink::ActiveChanged() {
    // Opening the dataset loads the current record; closing empties the rows and repaints the
    // viewport at once.
    if (Active()) {
        FView->LoadRecord();
    } else {
        FView->ClearItems();
        FView->viewport()->update();
    }
}

void TNVDataLink::DataSetChanged() {
    // FReloading stops a DataSetChanged that arrives while LoadRecord runs from starting a second,
    // nested reload.
    if (FReloading) {
        return;
    }
    FReloading = true;
    // The guard clears FReloading on every exit, also when LoadRecord throws, so that a failed
    // reload never blocks later ones.
    struct TClear {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{FReloading};
    FView->LoadRecord();
}

void TDataField::SetFieldName(const std::string& Value) {
    // An unchanged name returns early, and no lookup runs.
    if (Value == FFieldName) {
        return;
    }
    // The name is stored before the check, so a failing lookup in BindField leaves the new name in
    // place.
    FFieldName = Value;
    BindField();
}

void TDataField::SetCaption(const std::string& Value) {
    FCaption = Value;
}

void TDataField::Assign(const TCollectionItem& Source) {
    if (const auto* field = dynamic_cast<const TDataField*>(&Source)) {
        // The caption is copied before the name, so it is already set if SetFieldName fails.
        SetCaption(field->FCaption);
        SetFieldName(field->FFieldName);
    }
}

std::string TDataField::DisplayName() const {
    return FCaption.empty() ? TCollectionItem::DisplayName() : FCaption;
}

TqdDBListView* TDataField::View() const {
    // An item outside a TDataFields yields null, and BindField then does nothing.
    const auto* fields = dynamic_cast<const TDataFields*>(Collection());
    return fields != nullptr ? fields->View() : nullptr;
}

void TDataField::BindField() {
    const TqdDBListView* view = View();
    // Without a list, a name, a data source or an open dataset, the check is skipped, so names set
    // before opening are not checked here.
    if (view == nullptr || FFieldName.empty() || view->DataSource() == nullptr) {
        return;
    }
    const TDataSet* dataSet = view->DataSource()->DataSet();
    if (dataSet != nullptr && dataSet->Active()) {
        // The result is discarded: FieldByName is called only for its failure on a name the
        // dataset lacks.
        dataSet->FieldByName(FFieldName);
    }
}

TDataField* TDataFields::Items(int Index) const {
    return static_cast<TDataField*>(TCollection::Items(Index));
}

TDataField* TDataFields::Add() {
    return static_cast<TDataField*>(TCollection::Add());
}

std::unique_ptr<TCollectionItem> TDataFields::NewItem() {
    return std::make_unique<TDataField>();
}

TqdDBListView::TqdDBListView(QWidget* Parent)
    : QTreeWidget(Parent)
    , FDataLink(std::make_unique<TNVDataLink>(this))
    , FDataFields(std::make_unique<TDataFields>(this))
    , FNotifier(std::make_unique<TNotifier>(this)) {
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Property Name"), QStringLiteral("Property Value")});
    header()->setDefaultSectionSize(100);
    header()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows are flat, without the indent kept for expand handles.
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

TqdDBListView::~TqdDBListView() {
    // The notifier goes first, so that no notice reaches a list that is half gone.
    FNotifier.reset();
    FDataLink.reset();
    FDataFields.reset();
}

TDataSource* TqdDBListView::DataSource() const {
    return FDataLink->DataSource();
}

void TqdDBListView::SetDataSource(TDataSource* Value) {
    // The free-notification registration moves with the link: the old source is dropped before the
    // switch and the new one is registered after it. As a result, only the current source's
    // removal reaches Notification.
    TDataSource* old = FDataLink->DataSource();
    if (Value == old) {
        return;
    }
    if (old != nullptr) {
        FNotifier->RemoveFreeNotification(old);
    }
    FDataLink->SetDataSource(Value);
    if (Value != nullptr) {
        FNotifier->FreeNotification(Value);
    }
}

void TqdDBListView::SetDataFields(const TDataFields& Value) {
    if (&Value != FDataFields.get()) {
        FDataFields->Assign(Value);
    }
}

void TqdDBListView::Notification(TComponent* AComponent, TOperation Operation) {
    // A null AComponent never matches, even while no data source is set; SetDataSource(nullptr)
    // then unregisters the notifier and detaches the link.
    if (Operation == TOperation::opRemove && FDataLink && AComponent != nullptr &&
        AComponent == DataSource()) {
        SetDataSource(nullptr);
    }
}

void TqdDBListView::LoadRecord() {
    TDataSource* source = DataSource();
    TDataSet* dataSet = source != nullptr ? source->DataSet() : nullptr;
    if (dataSet == nullptr || !dataSet->Active()) {
        return;
    }
    // Painting stops while the rows are rebuilt. The TRedraw guard turns it back on and repaints
    // on every exit, also when a field throws.
    setUpdatesEnabled(false);
    struct TRedraw {
        TqdDBListView* View;
        ~TRedraw() {
            View->setUpdatesEnabled(true);
            View->viewport()->update();
        }
    } redraw{this};
    ClearItems();
    // An empty DataFields lists each visible field in dataset order. Otherwise the names are taken
    // in collection order, hidden fields included, and a name the dataset lacks is skipped without
    // error.
    if (FDataFields->Count() == 0) {
        const TFields& fields = *dataSet->Fields();
        for (int i = 0; i < fields.Count(); ++i) {
            const TField* field = fields.Fields(i);
            if (field != nullptr && field->Visible()) {
                AddPair(*field);
            }
        }
    } else {
        for (int i = 0; i < FDataFields->Count(); ++i) {
            if (const TField* field = dataSet->FindField(FDataFields->Items(i)->FieldName())) {
                AddPair(*field);
            }
        }
    }
}

void TqdDBListView::ClearItems() {
    clear();
}

void TqdDBListView::AddPair(const TField& Field) {
    // A value that cannot be read (its record's line is short of fields) shows empty, and the
    // rows after it still follow the record; the code that moved to the record reports it.
    std::string value;
    try {
        value = Field.AsString();
    } catch (const std::exception&) {
        value.clear();
    }
    const QStringList texts{ToScreenQString(Field.DisplayLabel()), ToScreenQString(value)};
    // The list owns its rows, as a Qt parent does.
    new QTreeWidgetItem(this, texts);
}
