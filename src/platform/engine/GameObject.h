/*
 * Stores a game object's components and looks them up by type on the object itself, down its
 * children or up its parents. Look-ups use dynamic_cast, so asking for a base class finds derived
 * components too. Each new component passes through Attach, and its pointer is returned only after
 * that. The component look-ups at the end forward to the owner and stand here because they need
 * the complete GameObject.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace platform {

class Scene;

// A named object in a scene with a transform and components. Owned by the world; destroyed with its parent.
class GameObject final : public Object {
public:
    // Creates a root object in `scene` (the world's active scene when null).
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // Creates an object under `parent` (local pose identity).
    static GameObject* Create(std::string name, Transform* parent);
    // The first active object with this name, or null.
    static GameObject* Find(const std::string& name);

    ~GameObject() override;

    Transform* transform() const { return transformComponent; }
    Scene* scene() const;
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    int Layer() const { return layer; }
    void SetLayer(int value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }

    // On an active object Awake has run before this returns, and OnEnable too if the behaviour is
    // enabled, so values they need must come through the constructor arguments.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Attaches a component made elsewhere (the template loader).
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The earliest attached match wins, and disabled behaviours count.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Appends to the vector without clearing it.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first, the object before its children. An inactive object hides its whole subtree
    // unless includeInactive is set: with children A (inactive) and B, in that order, both holding
    // a T, the result is B's, or A's when it is set.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transformComponent->Children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents<T>(out);
        for (Transform* child : transformComponent->Children())
            child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
    // Starts at the object itself and ignores active state.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    // Adding or removing a component while walking this list can invalidate iterators.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    GameObject* Parent() const;

private:
    friend class World;
    friend class Transform;
    friend class Object;
    friend class Behaviour;
    // Private, as Create also supplies the world, the scene and the transform.
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponentNow(Component* component);
    // Recomputes activeInHierarchy below this object and runs Awake/OnEnable/OnDisable where it changes.
    void RefreshActive(bool parentActive);
    void ActivateBehaviour(Behaviour* b);
    void DeactivateBehaviour(Behaviour* b);

    // Points into the component list, which owns it; null until Create has added it.
    Transform* transformComponent = nullptr;
    Scene* rootScene = nullptr;  // set on roots only
    // Held by pointer, so components keep their address when the list grows.
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    // This object's activeSelf combined with its parent's active state; RefreshActive compares
    // against it to find changes.
    bool activeInHierarchy = true;
    int layer = 0;
    std::string tag = "Untagged";
};

// A component without an owner finds nothing.
template <typename T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner ? owner->GetComponentInParent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace platform
