#pragma once
// TqdDBListView: a list in report style that shows the current record of a data source as rows
// of two columns, the field's display label and the field's text, shown in their own characters.
// It follows the data source by itself: it rebuilds its rows when the dataset opens, changes,
// scrolls or changes its layout, and empties itself when the dataset closes or the data source
// goes. DataFields chooses the fields and their order (hidden fields included); without it every
// visible field is listed. Use it in a window description as a promoted QTreeWidget (header
// "components/qdDBListView.h").
//
// TNVDataLink is the list's data link, TDataFields and TDataField the collection of field names.

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/db/DataLink.h"

#include <QTreeWidget>
#include <memory>
#include <string>

class TDataSet;
class TDataSource;
class TField;
class TqdDBListView;

// The data link of a TqdDBListView: activation fills or empties the list, every dataset change
// (scrolls and layout changes included) reloads it; a change of one field's value does not.
class TNVDataLink : public TDataLink {
public:
    explicit TNVDataLink(TqdDBListView* AView)
        : FView(AView) {}

    TqdDBListView* View() const { return FView; }
    // True while a reload started by DataSetChanged runs.
    bool Reloading() const { return FReloading; }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;

private:
    TqdDBListView* FView;
    bool FReloading = false;
};

// One field to list: its name, and a caption that only names the item in an editor.
class TDataField : public TCollectionItem {
public:
    const std::string& FieldName() const { return FFieldName; }
    // Stores the name; then, while the owning list's dataset is open, a name it lacks fails with
    // "Field '%s' not found" (the new name stays stored).
    void SetFieldName(const std::string& Value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);

    // Copies Caption and FieldName from another TDataField; any other item is ignored.
    void Assign(const TCollectionItem& Source) override;
    // Caption, or the class's name when it is empty.
    std::string DisplayName() const override;

private:
    void BindField();
    TqdDBListView* View() const;

    std::string FCaption;
    std::string FFieldName;
};

// The field names of a TqdDBListView, in listing order.
class TDataFields : public TCollection {
public:
    explicit TDataFields(TqdDBListView* AView)
        : FView(AView) {}

    TDataField* Items(int Index) const;
    TDataField* Add();
    // The list the collection belongs to.
    TqdDBListView* View() const { return FView; }

protected:
    std::unique_ptr<TCollectionItem> NewItem() override;

private:
    TqdDBListView* FView;
};

class TqdDBListView : public QTreeWidget {
    Q_OBJECT

public:
    // Two columns, "Property Name" and "Property Value", sharing the list's width.
    explicit TqdDBListView(QWidget* Parent = nullptr);
    ~TqdDBListView() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* Value);
    // The list's own collection; setting it copies the items. A new choice shows from the next
    // dataset change or scroll.
    TDataFields* DataFields() const { return FDataFields.get(); }
    void SetDataFields(const TDataFields& Value);

    // Rebuilds the rows from the current record; nothing happens without an open dataset.
    void LoadRecord();
    // Removes all rows.
    void ClearItems();

    // A component is going: when it is the data source, the list lets it go and empties. The
    // list asks to hear of its data source's end by itself.
    void Notification(TComponent* AComponent, TOperation Operation);

private:
    class TNotifier;

    void AddPair(const TField& Field);

    std::unique_ptr<TNVDataLink> FDataLink;
    std::unique_ptr<TDataFields> FDataFields;
    std::unique_ptr<TNotifier> FNotifier;
};
