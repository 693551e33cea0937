/*
 * Creates game objects, carries out the steps by which components join and leave them, and runs
 * behaviours' callbacks as active state changes. Create gives the object to the World and to a
 * scene before adding its Transform, so a World must exist. Attach, SetActive and
 * RemoveComponentNow lead to ActivateBehaviour and DeactivateBehaviour, which pair the world's
 * listing with OnEnable and OnDisable. The awoken flag keeps Awake to one call per behaviour.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Scene.h"
#include "platform/engine/RoomForAll.h"
#include "platform/engine/World.h"

namespace platform {

namespace {
World& RequireWorld() {
    World* w = World::Current();
    if (!w) throw std::logic_error("no World: create the engine before game objects");
    return *w;
}
}  // namespace

GameObject::GameObject(std::string n) {
    name = std::move(n);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    World& world = RequireWorld();
    GameObject* go = world.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->rootScene = scene ? scene : world.ActiveScene();
    go->rootScene->roots.push_back(go);
    // Any object may become a root of its scene later (a shard breaking loose): room for all of them now.
    RoomForAll(go->rootScene->roots, world.LiveObjectCount());
    go->transformComponent = go->AddComponent<Transform>();
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The cast picks the Scene overload; a bare nullptr would fit both.
    GameObject* go = Create(std::move(name), static_cast<Scene*>(nullptr));
    if (parent) go->transformComponent->SetParent(parent, false);
    return go;
}

GameObject* GameObject::Find(const std::string& name) {
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* found = nullptr;
    int best = 0;
    w->ForEachObject([&](GameObject* go) {
        // The lowest id wins whatever the visiting order: of two matches with ids 12 and 7, the
        // one with 7 is returned.
        if (go->activeInHierarchy && go->IsAlive() && go->Name() == name && (!found || go->GetInstanceID() < best)) {
            found = go;
            best = go->GetInstanceID();
        }
    });
    return found;
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->Parent())
        go = go->Parent();
    return go->rootScene;
}

void GameObject::SetLayer(int value) {
    if (layer == value) return;
    layer = value;
    // Colliders take their layer from the object: let them hear of it.
    if (transformComponent) transformComponent->NotifyWatchers();
}

GameObject* GameObject::Parent() const {
    // The transform is null while Create is still attaching it.
    Transform* p = transformComponent ? transformComponent->Parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before the callbacks, which may ask for gameObject().
    raw->owner = this;
    components.push_back(std::move(component));
    raw->OnAttached();
    if (auto* b = raw->AsBehaviour()) {
        // On an inactive object Awake waits for RefreshActive.
        if (activeInHierarchy) {
            b->awoken = true;
            b->Awake();
            // Awake may have disabled the behaviour or deactivated the object, so both are read
            // again.
            if (b->enabled && b->IsAlive() && activeInHierarchy) ActivateBehaviour(b);
        }
    }
}

void GameObject::ActivateBehaviour(Behaviour* b) {
    World::Current()->List(b);
    b->OnEnable();
}

void GameObject::DeactivateBehaviour(Behaviour* b) {
    World::Current()->Unlist(b);
    b->OnDisable();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    GameObject* p = Parent();
    RefreshActive(p ? p->activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf && parentActive;
    // Stops at unchanged objects: under a parent that becomes active, a child with activeSelf
    // false stays inactive and its subtree is not visited.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // Indexed loops: callbacks may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = components[i]->AsBehaviour();
        if (!b) continue;
        if (now) {
            if (!b->awoken) {
                b->awoken = true;
                b->Awake();
            }
            if (b->enabled && activeInHierarchy && !b->listed) ActivateBehaviour(b);
        } else {
            // Told for unlisted behaviours too, as a disabled one may host routines.
            if (Behaviour::routineHostStopped) Behaviour::routineHostStopped(b);
            if (b->listed) DeactivateBehaviour(b);
        }
    }
    // Passes the member and not the local value, as callbacks above may have switched the object
    // again.
    for (std::size_t i = 0; i < transformComponent->Children().size(); ++i)
        transformComponent->Children()[i]->gameObject()->RefreshActive(activeInHierarchy);
}

void GameObject::RemoveComponentNow(Component* component) {
    if (component == transformComponent) throw std::logic_error("a transform cannot be removed");
    auto it = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == component; });
    if (it == components.end()) return;
    if (auto* b = component->AsBehaviour()) {
        if (Behaviour::routineHostStopped) Behaviour::routineHostStopped(b);
        if (b->listed) DeactivateBehaviour(b);
        // A behaviour that never woke gets no OnDestroy.
        if (b->awoken) b->OnDestroy();
    }
    component->OnDetached();
    // Find again: callbacks may have changed the list.
    it = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == component; });
    // Taken out of the list before it is deleted, so look-ups made from its destructor no longer
    // meet it.
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    owned.reset();
}

}  // namespace platform
