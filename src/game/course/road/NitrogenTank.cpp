/*
 * Shows, spins and hides a tank. Whether it has been taken is not stored separately: the enabled
 * state of its collider is the record, switched off by Pick, read by Picked and switched on again
 * by OnShow.
 */
#include "game/course/road/NitrogenTank.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

void NitrogenTank::Describe(platform::FieldSet<NitrogenTank>& f) {
    f.Base<RoadElement>()
        .Field("rotateRoot", &NitrogenTank::rotateRoot)
        .Field("rotateSpeed", &NitrogenTank::rotateSpeed)
        .Field("collider", &NitrogenTank::collider);
}

platform::Collider* NitrogenTank::TankCollider() const {
    return collider ? collider.Get() : GetComponent<platform::Collider>();
}

void NitrogenTank::OnShow() {
    RoadElement::OnShow();
    if (platform::Collider* c = TankCollider()) c->SetEnabled(true);
    if (rotateRoot) rotateRoot->gameObject()->SetActive(true);
}

bool NitrogenTank::Picked() const {
    // A tank with no collider at all never counts as picked.
    const platform::Collider* c = TankCollider();
    return c && !c->Enabled();
}

void NitrogenTank::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    // Scaled by the elapsed time, so the speed doesn't depend on the frame rate: 180 over 0.02 s
    // turns it by 3.6.
    if (rotateRoot) rotateRoot->Rotate(platform::Vector3(0.0f, rotateSpeed * elapseSeconds, 0.0f), true);
}

void NitrogenTank::Pick() {
    if (rotateRoot) rotateRoot->gameObject()->SetActive(false);
    if (platform::Collider* c = TankCollider()) c->SetEnabled(false);
}

}  // namespace game
