/*
 * Owns the scenes and game objects and drives the behaviours' frame callbacks. Enabled behaviours
 * that have such callbacks sit in buckets by execution order, and those not yet started wait in
 * pendingStart as well. The fixed and normal updates first start the waiting ones, then walk the
 * buckets. Unlisting leaves null holes, which Compact closes after a walk, so lists may change
 * during one. Queued destruction, scene unloading and teardown all bring game objects to
 * DestroyGameObjectNow.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {

World::World() : previous(current) {
    current = this;
    scenes.push_back(std::make_unique<Scene>("Entry", nextSceneHandle++));
    activeScene = scenes.front().get();
    pendingStart.reserve(256);
    destroyQueue.reserve(256);
    destroyBatch.reserve(256);
}

World::~World() {
    // Keeps DestroyGameObjectNow from erasing table entries, so object pointers stay valid for the
    // IsAlive checks until `objects` is cleared below.
    destroyingAll = true;
    World* saved = current;
    // Callbacks run during teardown must find this world through World::Current, even if another
    // one is current.
    current = this;
    // Tear down scene by scene, roots first, so parents outlive the OnDestroy of their children's callbacks.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        // Copied because destroying a root takes it out of the scene's own list.
        auto roots = (*it)->roots;
        for (GameObject* go : roots)
            if (go->IsAlive()) DestroyGameObjectNow(go);
    }
    objects.clear();
    current = saved == this ? previous : saved;
}

Scene* World::CreateScene(const std::string& name) {
    scenes.push_back(std::make_unique<Scene>(name, nextSceneHandle++));
    return scenes.back().get();
}

Scene* World::FindScene(const std::string& name) const {
    for (auto& s : scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void World::UnloadScene(Scene* scene) {
    if (!scene || scene == FirstScene()) throw std::logic_error("the first scene cannot be unloaded");
    auto roots = scene->roots;
    for (GameObject* go : roots)
        if (go->IsAlive()) DestroyGameObjectNow(go);
    // Moved to the first scene before the erase below frees this one.
    if (activeScene == scene) activeScene = FirstScene();
    scene->loaded = false;
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; }), scenes.end());
}

GameObject* World::Adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    objects.emplace(raw->GetInstanceID(), std::move(go));
    return raw;
}

void World::ScheduleDestroy(Object* object) {
    destroyQueue.push_back(object);
}

void World::List(Behaviour* b) {
    if (b->listed) return;
    // Set even for behaviours without frame callbacks; Unlist makes the same test, so it does not
    // look for them in the buckets.
    b->listed = true;
    if (!b->HasFrameCallbacks()) return;  // enabled, but nothing to call each frame
    b->enableSerial = ++enableSerial;
    buckets[b->ExecutionOrder()].items.push_back(b);
    // One that is enabled again after its Start goes back to its bucket only.
    if (!b->started) pendingStart.push_back(b);
}

void World::Unlist(Behaviour* b) {
    if (!b->listed) return;
    b->listed = false;
    if (!b->HasFrameCallbacks()) return;
    auto& bucket = buckets[b->ExecutionOrder()];
    // The slot is nulled, not erased, because ForEachListed may be walking this bucket by index
    // and erasing would make it skip a behaviour. The pendingStart entry below is nulled for the
    // same reason.
    auto it = std::find(bucket.items.begin(), bucket.items.end(), b);
    if (it != bucket.items.end()) {
        *it = nullptr;
        bucket.dirty = true;
    }
    auto ps = std::find(pendingStart.begin(), pendingStart.end(), b);
    if (ps != pendingStart.end()) *ps = nullptr;
}

void World::Compact() {
    for (auto& [order, bucket] : buckets) {
        if (!bucket.dirty) continue;
        bucket.items.erase(std::remove(bucket.items.begin(), bucket.items.end(), nullptr), bucket.items.end());
        bucket.dirty = false;
    }
}

void World::RunStarts() {
    // Start may enable further behaviours; those start in this pass too.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Behaviour* b = pendingStart[i];
        if (!b || b->started || !b->listed) continue;
        // Set before the call, so a Start that throws is logged and not tried again.
        b->started = true;
        try {
            b->Start();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    pendingStart.clear();
}

template <typename Fn>
void World::ForEachListed(Fn&& fn) {
    for (auto& [order, bucket] : buckets) {
        // The count is fixed before the walk: if the first of 3 behaviours disables and re-enables
        // itself in its Update, it moves to index 3 and does not run twice.
        std::size_t n = bucket.items.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = bucket.items[i];
            if (!b || !b->started) continue;
            // An error in one behaviour is logged and the others still run, as the engine does.
            try {
                fn(b);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
    Compact();
}

void World::RunFixedUpdate() {
    // Fixed steps come before Update in a frame, so waiting behaviours are started here too.
    RunStarts();
    ForEachListed([](Behaviour* b) { b->FixedUpdate(); });
}

void World::RunUpdate() {
    RunStarts();
    ForEachListed([](Behaviour* b) { b->Update(); });
}

void World::RunLateUpdate() {
    // Starts nothing, so a behaviour first enabled during the Update walk gets no LateUpdate until
    // a later pass has started it.
    ForEachListed([](Behaviour* b) { b->LateUpdate(); });
}

void World::BroadcastApplicationFocus(bool hasFocus) {
    ForEachListed([hasFocus](Behaviour* b) { b->OnApplicationFocus(hasFocus); });
}

void World::BroadcastApplicationQuit() {
    ForEachListed([](Behaviour* b) { b->OnApplicationQuit(); });
}

void World::ProcessDestroyQueue() {
    while (!destroyQueue.empty()) {
        // Swapping leaves an empty queue for whatever the callbacks schedule; the outer loop
        // handles that in the same call, and both vectors keep their storage.
        destroyBatch.swap(destroyQueue);
        for (Object* o : destroyBatch) {
            if (!o->IsAlive()) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyGameObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->gameObject()) c->gameObject()->RemoveComponentNow(c);
            }
        }
        destroyBatch.clear();
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    if (!go->IsAlive()) return;
    // Disable the whole hierarchy first (OnDisable before any OnDestroy), as the engine does.
    if (go->activeSelf) {
        go->activeSelf = false;
        GameObject* p = go->Parent();
        // A root counts as having an active parent.
        go->RefreshActive(p ? p->activeInHierarchy : true);
    }
    // Each child detaches itself in its own call, which ends the loop. Descendants are thus gone
    // before this object's OnDestroy runs.
    while (go->transformComponent->ChildCount() > 0)
        DestroyGameObjectNow(go->transformComponent->Children().back()->gameObject());
    for (std::size_t i = go->components.size(); i-- > 0;) {
        Component* c = go->components[i].get();
        if (auto* b = c->AsBehaviour()) {
            // Routines stop before OnDestroy, which is only called on behaviours that have awoken.
            if (Behaviour::routineHostStopped) Behaviour::routineHostStopped(b);
            if (b->awoken) b->OnDestroy();
        }
        c->OnDetached();
    }
    // Detaching a child makes it a root of its scene, so the block below then removes it from that
    // list too. For a root this call returns at once.
    go->transformComponent->SetParent(nullptr, false);
    if (go->rootScene) {
        auto& roots = go->rootScene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
        go->rootScene = nullptr;
    }
    // All components and the object are marked before the first component is freed.
    for (auto& c : go->components)
        c->MarkDestroyed();
    go->MarkDestroyed();
    // Free the components now, the object itself from the table.
    go->components.clear();
    go->transformComponent = nullptr;
    // Has to come last, as erasing the table entry frees `go`.
    if (!destroyingAll) objects.erase(go->GetInstanceID());
}

}  // namespace platform
