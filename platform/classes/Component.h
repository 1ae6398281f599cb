#pragma once
// TComponent: the root of the programs' components. A component may have an owner, which frees
// it with itself, and a name; components hear through Notification when another component they
// refer to is inserted or removed.

#include "platform/classes/Object.h"

#include <string>
#include <vector>

enum class TOperation { opInsert, opRemove };

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return FName; }
    // Fails with "A component named %s already exists" when the owner holds another component of
    // that name (compared without regard to case).
    virtual void SetName(const std::string& NewName);
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    // The owned component of that name, compared without regard to case, or nullptr.
    TComponent* FindComponent(const std::string& AName) const;

    // Asks to be told through Notification(opRemove) when AComponent is destroyed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // True from the start of the destructor: components check it before acting on notices.
    bool Destroying() const { return FDestroying; }

    // Takes AComponent into this owner's list; it is freed with this component.
    void InsertComponent(TComponent* AComponent);
    // Releases AComponent from this owner's list without freeing it.
    void RemoveComponent(TComponent* AComponent);

protected:
    // Called on every owned component when a component joins or leaves the owner, and on every
    // component that asked for FreeNotification when that component is destroyed.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Marks this component and everything it owns as being destroyed. The base destructor calls
    // it; a derived destructor that frees things its owned components may still notice calls it
    // first.
    void BeginDestroy();

private:
    void NotifyAll(TComponent* AComponent, TOperation Operation);

    TComponent* FOwner = nullptr;
    std::string FName;
    int FTag = 0;
    bool FDestroying = false;
    std::vector<TComponent*> FComponents;   // owned, freed by the destructor
    std::vector<TComponent*> FFreeNotifies; // told when this one goes, in both directions
};
