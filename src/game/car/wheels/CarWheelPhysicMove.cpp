/*
 * Detaches the four wheel bodies from the car on attach, drives them from the visual wheels each
 * physics step, and puts them back under their old parents on detach. The arrays share one index
 * per wheel, in the order CarWheels supplies. CarWheels must have run Awake before the attach,
 * because its lists are filled there.
 */
#include "game/car/wheels/CarWheelPhysicMove.h"

#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CarWheelPhysicMove::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    const CarWheels* wheels = OwnerEntityType()->Wheels();
    const auto& bodies = wheels->AllWheelsRigidbodies();
    // CarWheels leaves missing bodies out of this list, so a size of four means that none is
    // missing. Both checks run before any body is changed, so a failed attach leaves the car as it
    // was.
    if (bodies.size() != 4) throw std::runtime_error(OwnerEntity()->Name() + "的轮胎碰撞体配置不正确");
    const auto& visuals = wheels->AllVisualWheelTransforms();
    int visualCount = 0;
    // The visual list keeps its null entries, so its size proves nothing and the entries have to
    // be counted.
    for (platform::Transform* v : visuals)
        visualCount += v ? 1 : 0;
    if (visualCount != 4) throw std::runtime_error(OwnerEntity()->Name() + "轮胎数量和轮胎碰撞体数量不符");
    for (std::size_t i = 0; i < 4; ++i) {
        platform::Rigidbody* body = bodies[i];
        body->gameObject()->SetActive(true);
        body->SetIsKinematic(false);
        body->SetUseGravity(false);
        wheelRigidbodies[i] = body;
        // Remembered before the next line clears it; detach needs it to restore the hierarchy.
        wheelsRigidbodiesOriginParent[i] = body->transform()->Parent();
        body->transform()->SetParent(nullptr, true);
        // Starting from the present position keeps the first step from producing a velocity
        // measured from the origin.
        wheelsLastPositions[i] = visuals[i]->Position();
    }
}

void CarWheelPhysicMove::OnEntityFixedUpdate(float elapseSeconds, float) {
    const auto& visuals = OwnerEntityType()->Wheels()->AllVisualWheelTransforms();
    for (std::size_t i = 0; i < 4; ++i) {
        platform::Rigidbody* body = wheelRigidbodies[i].Get();
        if (!body) continue;
        const platform::Vector3 position = visuals[i]->Position();
        // The body has no parent now, so its local scale is its world scale and can take the
        // visual's world scale directly.
        body->transform()->SetLocalScale(visuals[i]->LossyScale());
        body->MovePosition(position);
        // Speed comes from the distance moved: 0.3 units in a step of 0.02 s gives 15 units per
        // second. A step of zero length keeps the old velocity instead of dividing by zero.
        if (elapseSeconds > 0.0f) body->SetVelocity((position - wheelsLastPositions[i]) / elapseSeconds);
        wheelsLastPositions[i] = position;
    }
}

void CarWheelPhysicMove::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    for (std::size_t i = 0; i < 4; ++i) {
        platform::Rigidbody* body = wheelRigidbodies[i].Get();
        // Slots are empty if the attach threw, so detaching then does nothing here.
        if (!body) continue;
        body->transform()->SetParent(wheelsRigidbodiesOriginParent[i].Get(), true);
        body->gameObject()->SetActive(false);
    }
}

}  // namespace game
