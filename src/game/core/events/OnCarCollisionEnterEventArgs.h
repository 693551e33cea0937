#pragma once

#include <cstddef>

#include "game/core/events/GameEventArgsBase.h"
#include "platform/physics/Collision.h"

namespace platform {
class Collider;
}  // namespace platform

namespace game {

class CarEntity;
enum class CarColliderPartType;

// A car collider hit something. The event keeps its own copy of the collision: it is delivered after the physics
// step, when the physics world may already have reused its collision records for a later step of the frame.
class OnCarCollisionEnterEventArgs final : public GameEventArgsBase<OnCarCollisionEnterEventArgs> {
public:
    static OnCarCollisionEnterEventArgs* Create(game::CarEntity* carEntity, platform::Collider* carCollider,
                                                game::CarColliderPartType carColliderPartType,
                                                const platform::Collision* collision) {
        OnCarCollisionEnterEventArgs* e = Acquire();
        e->carEntity = carEntity;
        e->carCollider = carCollider;
        e->carColliderPartType = carColliderPartType;
        e->hasCollision = collision != nullptr;
        if (collision) e->collision = *collision;  // copy-assign keeps the pooled event's contact capacity
        return e;
    }

    // Room for `count` events in flight, each with room for a manifold's contacts: the first hits of a race
    // then allocate nothing.
    static void Prefill(std::size_t count) {
        platform::ReferencePool::Prefill<OnCarCollisionEnterEventArgs>(
            count, [](OnCarCollisionEnterEventArgs& e) { e.collision.contacts.reserve(ContactRoom); });
    }
    static constexpr std::size_t ContactRoom = 8;

    void Clear() override {
        carEntity = nullptr;
        hasCollision = false;
        collision.contacts.clear();
        collision.otherCollider.Reset();
        collision.otherBody.Reset();
        carCollider = nullptr;
    }

    game::CarEntity* CarEntity() const { return carEntity; }
    const platform::Collision* Collision() const { return hasCollision ? &collision : nullptr; }
    platform::Collider* CarCollider() const { return carCollider; }
    game::CarColliderPartType CarColliderPartType() const { return carColliderPartType; }

private:
    game::CarEntity* carEntity = nullptr;
    platform::Collision collision;
    bool hasCollision = false;
    platform::Collider* carCollider = nullptr;
    game::CarColliderPartType carColliderPartType = game::CarColliderPartType{};
};

}  // namespace game
