/*
 * Implements ownership and notices among components. An owner keeps its children in FComponents
 * and deletes them from its destructor. InsertComponent and RemoveComponent move a child between
 * owners and tell the owner and its children through NotifyAll. FreeNotification links two
 * components both ways in FFreeNotifies, so whichever is destroyed first tells the other and
 * unlinks itself. Destruction marks the whole owned tree with BeginDestroy before any notice goes
 * out.
 */
#include "platform/classes/Component.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <algorithm>
#include <strings.h>

namespace {

bool SameName(const std::string& a, const std::string& b) {
    // The lengths are compared first so that strncasecmp covers whole names: "Edit1" matches
    // "EDIT1" but not "Edit10".
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

void Erase(std::vector<TComponent*>& list, TComponent* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr) {
        AOwner->InsertComponent(this);
    }
}

TComponent::~TComponent() {
    BeginDestroy();
    // Those who asked to hear of our end hear it first.
    const auto notifies = FFreeNotifies;
    FFreeNotifies.clear();
    for (TComponent* other : notifies) {
        Erase(other->FFreeNotifies, this);
        other->Notification(this, TOperation::opRemove);
    }
    // Owned components go last-made first; they leave quietly, since their siblings go too, and
    // whoever asked to hear of one of them hears it from that component's own destructor.
    while (!FComponents.empty()) {
        TComponent* child = FComponents.back();
        FComponents.pop_back();
        // With FOwner cleared, the child's destructor skips RemoveComponent, so its siblings get
        // no opRemove notices.
        child->FOwner = nullptr;
        delete child; // owned since construction, like a Qt parent's children
    }
    if (FOwner != nullptr) {
        FOwner->RemoveComponent(this);
    }
}

void TComponent::BeginDestroy() {
    // An already marked component stops the walk, so a derived destructor and the base destructor
    // may both call this.
    if (FDestroying) {
        return;
    }
    FDestroying = true;
    for (TComponent* child : FComponents) {
        child->BeginDestroy();
    }
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) {
        return;
    }
    // An empty name is never checked, so any number of siblings may go unnamed.
    if (FOwner != nullptr && !NewName.empty()) {
        TComponent* other = FOwner->FindComponent(NewName);
        if (other != nullptr && other != this) {
            throw EComponentError(Format(SDuplicateName, NewName.c_str()));
        }
    }
    FName = NewName;
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
    if (AName.empty()) {
        return nullptr;
    }
    for (TComponent* c : FComponents) {
        if (SameName(c->FName, AName)) {
            return c;
        }
    }
    return nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent == this) {
        return;
    }
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(AComponent);
        AComponent->FFreeNotifies.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr) {
        return;
    }
    Erase(FFreeNotifies, AComponent);
    Erase(AComponent->FFreeNotifies, this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner != nullptr) {
        // A component has one owner at a time: joining a new owner first takes it from the old
        // one, with that owner's opRemove notices.
        AComponent->FOwner->RemoveComponent(AComponent);
    }
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    NotifyAll(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent->FOwner != this) {
        return;
    }
    // Notices go out while the component is still owned and listed, so handlers can still find it.
    NotifyAll(AComponent, TOperation::opRemove);
    Erase(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::NotifyAll(TComponent* AComponent, TOperation Operation) {
    Notification(AComponent, Operation);
    // This walks a copy because a handler may insert or remove components of this owner.
    const auto list = FComponents;
    for (TComponent* c : list) {
        if (c != AComponent) {
            c->Notification(AComponent, Operation);
        }
    }
}

void TComponent::Notification(TComponent*, TOperation) {}
