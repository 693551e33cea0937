/*
 * Stateless helpers for pieces that a car knocks apart. Enclose builds a coarse world box with
 * which a caller can skip work, CarInside makes the exact test, and Release then turns the parts
 * loose. Remembering that a piece has already broken is left to the caller.
 */
#include "game/course/finish/BreakApart.h"

#include <cmath>
#include <limits>

#include "game/core/GameLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

bool BreakApart::CarInside(const platform::Transform* volume, std::span<platform::Collider*> cache) {
    if (!volume) return false;
    // The query takes half extents, so a volume scaled to 4 reaches 2 from its centre. Only "more
    // than none" matters, so a cache of one slot is enough.
    return platform::Physics::OverlapBoxNonAlloc(volume->Position(), volume->LossyScale() * 0.5f, cache,
                                                 volume->Rotation(), CarLayerMask) > 0;
}

void BreakApart::Enclose(const platform::Transform* volume, platform::Vector3& lo, platform::Vector3& hi) {
    if (!volume) return;
    using platform::Vector3;
    const Vector3 centre = volume->Position();
    const Vector3 half = volume->LossyScale() * 0.5f;
    const platform::Quaternion q = volume->Rotation();
    // The half edges are turned into world space; summing their absolute parts gives the reach
    // along each world axis. Half sizes (2, 1, 1) turned 90 degrees about y reach 1 in x and 2 in
    // z, plus 0.05 to spare.
    const Vector3 ax = q * Vector3(half.x, 0, 0), ay = q * Vector3(0, half.y, 0), az = q * Vector3(0, 0, half.z);
    constexpr float kSpare = 0.05f;
    const Vector3 reach(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x) + kSpare,
                        std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y) + kSpare,
                        std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z) + kSpare);
    if (!centre.IsFinite() || !reach.IsFinite()) {
        // Whatever the exact test makes of it, this box rules nothing out.
        lo = Vector3::one() * -std::numeric_limits<float>::infinity();
        hi = Vector3::one() * std::numeric_limits<float>::infinity();
        return;
    }
    // The box only grows, so one pair can gather several volumes; the caller sets its starting
    // values.
    lo = Vector3::Min(lo, centre - reach);
    hi = Vector3::Max(hi, centre + reach);
}

void BreakApart::Release(std::span<const platform::ObjectRef<platform::Rigidbody>> bodies,
                         std::span<const platform::ObjectRef<platform::Collider>> colliders) {
    for (platform::Rigidbody* body : bodies) {
        // Empty references are skipped, so a piece with a missing part still releases the rest.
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
