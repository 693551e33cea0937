/*
 * Runs routines on a helper component that sits on an object of its own, and keeps a list tying
 * routines to target objects. Starting and stopping go through the helper, so both do nothing once
 * the host is gone. Binding only records a routine; starting it is a separate call. The per-frame
 * update prunes the list.
 */
#include "game/core/systems/CoroutineSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace game {

void CoroutineSystem::OnEnable() {
    SystemBase::OnEnable();
    platform::World* world = platform::World::Current();
    platform::GameObject* root = platform::GameObject::Create("CoroutineRoot", world ? world->FirstScene() : nullptr);
    coroutineRoot = root;
    coroutineHelper = root->AddComponent<CoroutineHelper>();
}

void CoroutineSystem::OnDisable() {
    SystemBase::OnDisable();
    // Destroying the host ends every routine on it.
    if (platform::GameObject* root = coroutineRoot.Get()) platform::Object::Destroy(root);
    coroutineRoot.Reset();
    coroutineHelper.Reset();
}

platform::Routine CoroutineSystem::StartCoroutine(platform::Routine routine) {
    CoroutineHelper* helper = coroutineHelper.Get();
    if (!routine || !helper) return nullptr;
    return helper->StartCoroutine(std::move(routine));
}

void CoroutineSystem::StopCoroutine(const platform::Routine& routine) {
    CoroutineHelper* helper = coroutineHelper.Get();
    if (!routine || !helper) return;
    helper->StopCoroutine(routine);
}

bool CoroutineSystem::IsBound(const platform::Object* target) const {
    if (!target) return false;
    int id = target->GetInstanceID();
    // Compares instance ids, so the list never has to touch a target that may have been destroyed.
    return std::any_of(bindCoroutines.begin(), bindCoroutines.end(),
                       [id](const Binding& b) { return b.targetId == id; });
}

void CoroutineSystem::BindTarget(platform::Routine routine, platform::Object* target) {
    // The first binding wins: a second routine for the same target is ignored, not swapped in.
    if (!routine || !target || !target->IsAlive() || IsBound(target)) return;
    bindCoroutines.push_back({target->GetInstanceID(), std::move(routine)});
}

void CoroutineSystem::Kill(platform::Object* target) {
    if (!target) return;
    int id = target->GetInstanceID();
    auto it =
        std::find_if(bindCoroutines.begin(), bindCoroutines.end(), [id](const Binding& b) { return b.targetId == id; });
    if (it == bindCoroutines.end()) return;
    // Copied before the erase, which destroys the binding that holds the handle.
    platform::Routine routine = it->routine;
    bindCoroutines.erase(it);
    StopCoroutine(routine);
}

void CoroutineSystem::OnUpdate(float /*deltaTime*/) {
    if (bindCoroutines.empty()) return;
    // A binding whose routine yields nothing now (it ended, or waits a plain frame) is dropped.
    needRemoveTargets.clear();
    // Ids are gathered first, because erasing inside this loop would invalidate its iterators.
    for (const Binding& b : bindCoroutines)
        if (b.routine.Current().IsNothing()) needRemoveTargets.push_back(b.targetId);
    for (int id : needRemoveTargets)
        std::erase_if(bindCoroutines, [id](const Binding& b) { return b.targetId == id; });
}

}  // namespace game
