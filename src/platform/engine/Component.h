#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace platform {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a game object. Owned by its game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // This component as a behaviour, or null: a virtual call where hot loops (contact delivery) would cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    const Object& NameOwner() const override;
    friend class GameObject;
    friend class World;
    // Called once the component is attached, before Awake.
    virtual void OnAttached() {}
    // Called when the component leaves its object for good (object destroyed or component destroyed).
    virtual void OnDetached() {}

public:
    // Called on a copy of `original` once its serialized fields are copied, before it wakes: state beside the
    // fields that a copy must share (see ObjectCloner).
    virtual void OnCopiedFrom(const Component& /*original*/) {}

private:
    GameObject* owner = nullptr;
};

}  // namespace platform
