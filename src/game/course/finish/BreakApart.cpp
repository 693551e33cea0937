#include "game/course/finish/BreakApart.h"

#include "game/core/GameLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

bool BreakApart::CarInside(const platform::Transform* volume, std::span<platform::Collider*> cache) {
    if (!volume) return false;
    return platform::Physics::OverlapBoxNonAlloc(volume->Position(), volume->LossyScale() * 0.5f, cache,
                                                 volume->Rotation(), CarLayerMask) > 0;
}

void BreakApart::Release(std::span<const platform::ObjectRef<platform::Rigidbody>> bodies,
                         std::span<const platform::ObjectRef<platform::Collider>> colliders) {
    for (platform::Rigidbody* body : bodies) {
        if (!body) continue;
        body->gameObject()->SetLayer(GameLayer::Default);
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    EnableColliders(colliders, true);
}

void BreakApart::EnableColliders(std::span<const platform::ObjectRef<platform::Collider>> colliders, bool enable) {
    for (platform::Collider* collider : colliders)
        if (collider) collider->SetEnabled(enable);
}

}  // namespace game
