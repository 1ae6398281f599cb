/*
 * Implements the collection and its items. Add asks the derived collection's NewItem for an item,
 * links the item back through FCollection and keeps it in FItems, so Clear or destruction frees
 * it. Assign rebuilds a collection from another through Add and each item's own Assign.
 */
#include "platform/classes/Collection.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

int TCollectionItem::Index() const {
    if (FCollection == nullptr) {
        return -1;
    }
    // The position is found by comparing addresses in a linear scan, so it costs up to Count()
    // steps.
    for (int i = 0; i < FCollection->Count(); ++i) {
        if (FCollection->Items(i) == this) {
            return i;
        }
    }
    return -1;
}

std::string TCollectionItem::DisplayName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled); // allocated by the demangler with malloc
    // Namespaces and enclosing classes are dropped, so "ns::TDataField" gives "TDataField".
    const size_t scope = result.rfind("::");
    return scope == std::string::npos ? result : result.substr(scope + 2);
}

void TCollectionItem::Assign(const TCollectionItem&) {}

TCollection::~TCollection() {
    Clear();
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FItems[static_cast<size_t>(Index)].get();
}

TCollectionItem* TCollection::Add() {
    std::unique_ptr<TCollectionItem> item = NewItem();
    item->FCollection = this;
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

void TCollection::Clear() {
    FItems.clear();
}

void TCollection::Assign(const TCollection& Source) {
    // Without this check, Clear would free the source's items before they could be copied.
    if (&Source == this) {
        return;
    }
    Clear();
    for (const auto& item : Source.FItems) {
        Add()->Assign(*item);
    }
}
