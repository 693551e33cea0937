/*
 * Watches the finish-line box in the fixed update and turns collider hits into car arrivals. Each
 * hit is led back to its car through CarColliderInfo; a new arrival fires the event, and the first
 * one also starts the effect.
 */
#include "game/course/finish/FinishRoadFinishLineChecker.h"

#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

void FinishRoadFinishLineChecker::OnEntityFixedUpdate(float, float) {
    FinishRoadSegmentEntity* road = OwnerEntityType();
    platform::Transform* area = road ? road->FinishLineAreaHandler() : nullptr;
    // A piece without a finish-line area is simply not checked.
    if (!area) return;
    // The query returns at most 10 colliders, counting every collider of every car, not cars.
    const int count = platform::Physics::OverlapBoxNonAlloc(area->Position(), area->LossyScale() * 0.5f, cacheColliders,
                                                            area->Rotation(), CarLayerMask);
    for (int i = 0; i < count; ++i) {
        platform::Collider* collider = cacheColliders[static_cast<std::size_t>(i)];
        auto* info = collider->GetComponent<CarColliderInfo>();
        // Throwing here ends the step, so hits later in the list are not handled.
        if (!info) throw std::runtime_error(collider->gameObject()->Name() + " 没有配置 CarColliderInfo");
        CarEntity* car = info->Owner();
        if (!car) throw std::runtime_error(collider->gameObject()->Name() + " 的 CarColliderInfo 没有配置 Owner");
        // One car can have several colliders in the box and stay in it over many steps, so a car
        // that has arrived is passed over.
        if (HasReached(car)) continue;
        reachedCarSet.push_back(car);
        if (reachedCarSet.size() == 1)
            if (platform::ParticleSystem* fx = road->FinishLineFx()) fx->Play(true);
        // The event does not depend on the effect: a piece without one still reports the car.
        if (platform::EventComponent* events = Framework::EventComponent())
            events->Fire(this, OnCarReachFinishLineEventArgs::Create(car));
    }
}

}  // namespace game
