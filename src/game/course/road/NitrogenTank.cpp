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
    if (platform::Collider* c = TankCollider()) c->SetEnabled(true);
    if (rotateRoot) rotateRoot->gameObject()->SetActive(true);
}

void NitrogenTank::Pick() {
    if (rotateRoot) rotateRoot->gameObject()->SetActive(false);
    if (platform::Collider* c = TankCollider()) c->SetEnabled(false);
}

}  // namespace game
