#pragma once

#include "game/core/entity/CarColliderPartType.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
}

namespace game {

class CarEntity;

// Sits on every collider of a car: which car and which part; reports the collider's first touches. Declared with
// the shared entity types so that course volumes can ask a collider for its car; defined with the car, whose
// entity its owner reference names.
class CarColliderInfo final : public platform::Behaviour {
public:
    CarEntity* Owner() const { return owner; }
    // For a reference kept across frames (the car's type is not complete where the course keeps it).
    const platform::ObjectRef<CarEntity>& OwnerRef() const { return owner; }
    void SetOwner(CarEntity* o);
    platform::Collider* Collider() const { return collider; }
    CarColliderPartType ColliderPartType() const { return colliderPartType; }
    void SetColliderPartType(CarColliderPartType value) { colliderPartType = value; }

    void OnCollisionEnter(const platform::Collision& collision) override;

    static void Describe(platform::FieldSet<CarColliderInfo>& f);

private:
    platform::ObjectRef<CarEntity> owner;
    platform::ObjectRef<platform::Collider> collider;
    CarColliderPartType colliderPartType = CarColliderPartType::Body;
};

}  // namespace game
