/*
 * Copies a live object tree in two passes. The first creates every object and component and
 * records which copy belongs to which original; the second copies the serialized fields. The map
 * is complete by then, so a reference to an object later in the tree still finds its copy. The top
 * copy stays inactive through both passes and takes the original's active flag last.
 */
#include "platform/assets/ObjectCloner.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {

class Copies final : public CloneMap {
public:
    Object* Find(const Object* original) const override {
        auto it = copies.find(original);
        return it == copies.end() ? nullptr : it->second;
    }
    void Add(const Object* original, Object* copy) { copies.emplace(original, copy); }

private:
    std::unordered_map<const Object*, Object*> copies;
};

struct ComponentPair {
    const Component* original;
    Component* copy;
    const ComponentRegistry::Type* type;
};

GameObject* CopyObject(const GameObject* original, Transform* parent, bool top, Copies& copies,
                       std::vector<ComponentPair>& components) {
    GameObject* copy = GameObject::Create(original->Name(), parent);
    // Before any component exists, so nothing wakes until the whole tree is ready.
    copy->SetActive(top ? false : original->ActiveSelf());
    copy->SetLayer(original->Layer());
    copy->SetTag(original->Tag());
    const Transform* from = original->transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    copies.Add(original, copy);
    copies.Add(from, to);
    for (const auto& c : original->Components()) {
        // The new object already has its own transform, whose pose was set above.
        if (c.get() == from) continue;
        const ComponentRegistry::Type* type = ComponentRegistry::FindExact(c.get());
        if (!type)
            throw std::runtime_error("cannot copy object \"" + original->Name() +
                                     "\": it has a component of an unregistered class");
        Component* added = copy->AddComponent(type->create());
        copies.Add(c.get(), added);
        components.push_back({c.get(), added, type});
    }
    for (const Transform* child : from->Children())
        CopyObject(child->gameObject(), to, false, copies, components);
    return copy;
}

}  // namespace

GameObject* ObjectCloner::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) throw std::invalid_argument("ObjectCloner::Instantiate: no object to copy");
    Copies copies;
    std::vector<ComponentPair> components;
    GameObject* copy = nullptr;
    try {
        copy = CopyObject(original, parent, true, copies, components);
    } catch (...) {
        // Find gives null when the failure came before the top copy was recorded, and there is
        // then nothing to destroy here.
        if (auto* partial = dynamic_cast<GameObject*>(copies.Find(original))) Object::DestroyImmediate(partial);
        throw;
    }
    // Each component gets its fields and then its OnCopiedFrom call before the next one is
    // handled, so that call must not count on the fields of components further down the list.
    for (const ComponentPair& p : components) {
        p.type->copy(*p.copy, *p.original, copies);
        p.copy->OnCopiedFrom(*p.original);
    }
    copy->SetActive(original->ActiveSelf());
    return copy;
}

}  // namespace platform
