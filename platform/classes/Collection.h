#pragma once
// TCollection and TCollectionItem: an owned, ordered set of items of one kind, as the class
// library's collection. The collection makes its items (NewItem), owns them and frees them;
// Assign copies another collection item by item through the items' own Assign.

#include "platform/classes/Object.h"

#include <memory>
#include <string>
#include <vector>

class TCollection;

class TCollectionItem : public TObject {
public:
    TCollectionItem() = default;
    ~TCollectionItem() override = default;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return FCollection; }
    // The item's position in its collection, or -1 outside one.
    int Index() const;
    // The name an editor shows for the item; by default its class name ("TDataField").
    virtual std::string DisplayName() const;
    // Copies the published values of another item of the same kind; the base copies nothing.
    virtual void Assign(const TCollectionItem& Source);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
};

class TCollection : public TObject {
public:
    TCollection() = default;
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Index outside 0 .. Count() - 1: EListError "List index out of bounds (%d)".
    TCollectionItem* Items(int Index) const;
    // Makes a new item at the end and returns it.
    TCollectionItem* Add();
    void Clear();
    // Replaces the items with new ones, each assigned from the item of Source at its position.
    void Assign(const TCollection& Source);
    // The object the collection belongs to (for editors); none by default.
    virtual TObject* GetOwner() const { return nullptr; }

protected:
    // Makes one item of the collection's kind.
    virtual std::unique_ptr<TCollectionItem> NewItem() = 0;

private:
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};
