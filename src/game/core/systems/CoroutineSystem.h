#pragma once

#include <vector>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/routines/Routine.h"

namespace platform {
class GameObject;
}

namespace game {

// Hosts routines for code without a scene behaviour of its own (systems, static utilities), on an object of the
// first scene, so scene changes never end them. Routines can be bound to a target object and killed by it.
class CoroutineSystem final : public SystemWithId<CoroutineSystem> {
public:
    // The host behaviour; it has no code of its own.
    class CoroutineHelper final : public platform::Behaviour {};

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    // Runs the routine's first step now; returns it as its handle, or null (nothing started) when the routine is
    // null or the host is gone.
    platform::Routine StartCoroutine(platform::Routine routine);
    void StopCoroutine(const platform::Routine& routine);
    // Binds the routine to a live target that has no binding yet; otherwise nothing.
    void BindTarget(platform::Routine routine, platform::Object* target);
    // Stops the target's routine and drops the binding.
    void Kill(platform::Object* target);

    bool IsBound(const platform::Object* target) const;

private:
    struct Binding {
        int targetId;
        platform::Routine routine;
    };

    platform::ObjectRef<platform::GameObject> coroutineRoot;
    platform::ObjectRef<CoroutineHelper> coroutineHelper;
    std::vector<Binding> bindCoroutines;
    std::vector<int> needRemoveTargets;
};

}  // namespace game
