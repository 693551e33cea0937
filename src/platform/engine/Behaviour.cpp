#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"

namespace platform {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    GameObject* go = gameObject();
    if (!go || !go->ActiveInHierarchy() || !awoken) return;
    if (value)
        go->ActivateBehaviour(this);
    else
        go->DeactivateBehaviour(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && gameObject() && gameObject()->ActiveInHierarchy() && IsAlive();
}

}  // namespace platform
