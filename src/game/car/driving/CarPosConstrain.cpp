/*
 * Keeps the car in the x plane it was attached in by correcting velocity, spin, heading and
 * position each physics step. Pitch and overturn corrections follow, built on the heading already
 * flattened into that plane.
 */
#include "game/car/driving/CarPosConstrain.h"

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarStableDetector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

void CarPosConstrain::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    fixedPosX = OwnerEntityType()->CachedTransform()->Position().x;
}

void CarPosConstrain::OnEntityFixedUpdate(float, float) {
    platform::Rigidbody* body = OwnerEntityType()->Rigidbody();
    const Vector3 worldRight = Vector3::right();
    body->SetVelocity(Vector3::ProjectOnPlane(body->Velocity(), worldRight));
    const Vector3 w = body->AngularVelocity();
    body->SetAngularVelocity({w.x, 0.0f, w.z});

    Quaternion rotation = body->Rotation();
    const Vector3 fp = Vector3::ProjectOnPlane(rotation * Vector3::forward(), worldRight);
    body->MoveRotation(Quaternion::LookRotation(fp, rotation * Vector3::up()));
    const Vector3 p = body->Position();
    body->MovePosition({fixedPosX, p.y, p.z});

    const auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    const int front = detector ? detector->GroundedFrontWheelCount() : 0;
    const int rear = detector ? detector->GroundedRearWheelCount() : 0;
    const float pitch = Vector3::SignedAngle(fp, Vector3::forward(), worldRight);
    rotation = body->Rotation();
    // Once the nose points straight up or down, world up is parallel to it and cannot fix the
    // roll, so the car's own up, flattened into the lane plane, serves as the hint.
    const Vector3 upHint = Vector3::ProjectOnPlane(rotation * Vector3::up(), worldRight);
    // Nose up counts as positive. A pitch of 100 is set back to 90 only while no front wheel is
    // grounded; without a detector both counts are 0, so the limit applies regardless.
    if (pitch > 90.0f && front == 0)
        body->MoveRotation(Quaternion::LookRotation(Vector3::up(), upHint));
    else if (pitch < -90.0f && rear == 0)
        body->MoveRotation(Quaternion::LookRotation(Vector3::down(), upHint));

    if (Vector3::Dot(body->Rotation() * Vector3::right(), worldRight) < 0.0f)
        body->MoveRotation(Quaternion::AngleAxis(9.0f, fp) * Quaternion::LookRotation(fp, Vector3::up()));
}

}  // namespace game
