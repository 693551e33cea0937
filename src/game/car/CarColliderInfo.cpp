/*
 * Relays a collision to the framework's event component, adding the car, the collider and the part
 * type held in its fields. Describe binds those fields by name, and SetOwner can replace the car
 * from code.
 */
#include "game/core/entity/CarColliderInfo.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "platform/framework/EventComponent.h"
#include "platform/physics/Collider.h"

namespace game {

void CarColliderInfo::Describe(platform::FieldSet<CarColliderInfo>& f) {
    f.Field("owner", &CarColliderInfo::owner)
        .Field("collider", &CarColliderInfo::collider)
        .Field("colliderPartType", &CarColliderInfo::colliderPartType);
}

void CarColliderInfo::OnCollisionEnter(const platform::Collision& collision) {
    platform::EventComponent* events = Framework::EventComponent();
    // Without an event component the collision is dropped.
    if (!events) return;
    events->Fire(this, OnCarCollisionEnterEventArgs::Create(owner, collider, colliderPartType, &collision));
}

void CarColliderInfo::SetOwner(CarEntity* o) {
    owner = o;
}

}  // namespace game
