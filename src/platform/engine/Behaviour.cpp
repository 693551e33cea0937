/*
 * Turns changes of the enabled flag into activation on the game object and hands routines to the
 * current RoutineRunner, doing nothing where there is none.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/routines/RoutineRunner.h"

namespace platform {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    GameObject* go = gameObject();
    // Only the flag changes here; GameObject reads it when the behaviour wakes or its object
    // becomes active.
    if (!go || !go->ActiveInHierarchy() || !awoken) return;
    if (value)
        go->ActivateBehaviour(this);
    else
        go->DeactivateBehaviour(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && gameObject() && gameObject()->ActiveInHierarchy() && IsAlive();
}

Routine Behaviour::StartCoroutine(Routine routine) {
    RoutineRunner* runner = RoutineRunner::Current();
    // The enabled flag is not asked: a disabled behaviour on an active object can still start
    // routines.
    if (!runner || !IsAlive() || !gameObject() || !gameObject()->ActiveInHierarchy()) return {};
    return runner->Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Routine& routine) {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->Stop(routine);
}

void Behaviour::StopAllCoroutines() {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->StopAll(this);
}

}  // namespace platform
