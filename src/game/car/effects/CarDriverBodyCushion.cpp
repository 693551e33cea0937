/*
 * Physics steps record how much the car's velocity changed, and frame updates turn that into an
 * opposite motion of the driver's body target. The frame update adds a pull to the centre, damps
 * the result, moves the target and keeps it inside the cushion radius.
 */
#include "game/car/effects/CarDriverBodyCushion.h"

#include "game/car/CarEntity.h"
#include "game/car/Driver.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Vector3;

void CarDriverBodyCushion::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    driver = OwnerEntityType()->Driver();
    overrideParent = driver && driver->BodyCushionTarget() ? driver->BodyCushionTarget()->Parent() : nullptr;
}

void CarDriverBodyCushion::OnEntityFixedUpdate(float, float) {
    const Vector3 v = OwnerEntityType()->Rigidbody()->Velocity();
    velocityDelta = v - lastVelocity;
    lastVelocity = v;
    fixedUpdated = true;
}

void CarDriverBodyCushion::OnEntityUpdate(float elapseSeconds, float) {
    if (platform::Mathf::Approximately(elapseSeconds, 0.0f)) return;
    if (!driver || !driver->BodyCushionTarget()) return;
    platform::Transform* target = driver->BodyCushionTarget();
    if (fixedUpdated) {
        // The target is moved in local coordinates, so the change is first brought into its
        // parent's space; without a parent, world space is the local space.
        const Vector3 local = overrideParent ? overrideParent->InverseTransformDirection(velocityDelta) : velocityDelta;
        recoilVelocity = -local * driver->MotorcycleVelocityInheritance();
    }
    Vector3 l = target->LocalPosition();
    const float c = l.Magnitude();
    const Vector3 u = c > 1e-5f ? l / c : Vector3::zero();
    // The pull grows with the offset and reaches the recoil maximum at the rim: radius 0.2, offset
    // 0.1 and maximum 4 give 2 towards the centre.
    recoilVelocity = recoilVelocity - u * (c / driver->BodyCushionRadius() * driver->BodyCushionRecoilMaxSpeed());
    recoilVelocity = Vector3::MoveTowards(recoilVelocity, Vector3::zero(),
                                          platform::Mathf::Abs(c - lastCushionDistance) * driver->BodyCushionDamp());
    l = l + recoilVelocity * platform::Time::DeltaTime();
    if (l.Magnitude() > driver->BodyCushionRadius()) {
        l = l.Normalized() * driver->BodyCushionRadius();
        // Outward speed is removed at the rim, while motion along the surface or inwards is kept.
        if (Vector3::Dot(recoilVelocity, l) > 0.0f)
            recoilVelocity = recoilVelocity - Vector3::Project(recoilVelocity, l);
    }
    lastCushionDistance = c;
    target->SetLocalPosition(l);
}

}  // namespace game
