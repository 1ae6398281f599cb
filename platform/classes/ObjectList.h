#pragma once
// TObjectList<T>: a list that owns its objects, as the class library's object list with
// OwnsObjects: deleting an item, clearing the list or freeing it frees the objects. Items are
// read by index like the class library's lists, with its error for an index outside the list.

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TObjectList {
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    virtual ~TObjectList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Index outside 0 .. Count() - 1: EListError "List index out of bounds (%d)".
    T* Items(int Index) const {
        CheckIndex(Index);
        return FItems[static_cast<size_t>(Index)].get();
    }
    T* operator[](int Index) const { return Items(Index); }
    T* First() const { return Items(0); }
    T* Last() const { return Items(Count() - 1); }

    // Takes the object and returns its index.
    int Add(std::unique_ptr<T> Item) {
        FItems.push_back(std::move(Item));
        return Count() - 1;
    }
    // Makes a new object from the arguments, takes it and returns it.
    template <class... Args>
    T* Emplace(Args&&... args) {
        FItems.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return FItems.back().get();
    }
    // Index may be Count() to append.
    void Insert(int Index, std::unique_ptr<T> Item) {
        if (Index < 0 || Index > Count()) {
            throw EListError(Format(SListIndexError, Index));
        }
        FItems.insert(FItems.begin() + Index, std::move(Item));
    }
    // Frees the object at Index.
    void Delete(int Index) {
        CheckIndex(Index);
        FItems.erase(FItems.begin() + Index);
    }
    // Frees Item and returns the index it had, or -1 when the list does not hold it.
    int Remove(const T* Item) {
        const int index = IndexOf(Item);
        if (index >= 0) {
            Delete(index);
        }
        return index;
    }
    // Takes Item out of the list without freeing it; empty when the list does not hold it.
    std::unique_ptr<T> Extract(const T* Item) {
        const int index = IndexOf(Item);
        if (index < 0) {
            return nullptr;
        }
        std::unique_ptr<T> result = std::move(FItems[static_cast<size_t>(index)]);
        FItems.erase(FItems.begin() + index);
        return result;
    }
    int IndexOf(const T* Item) const {
        const auto it =
            std::find_if(FItems.begin(), FItems.end(),
                         [Item](const std::unique_ptr<T>& p) { return p.get() == Item; });
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }
    void Clear() { FItems.clear(); }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    void CheckIndex(int Index) const {
        if (Index < 0 || Index >= Count()) {
            throw EListError(Format(SListIndexError, Index));
        }
    }

    std::vector<std::unique_ptr<T>> FItems;
};
