#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace platform {
class Collision;
class Collider;
}  // namespace platform

namespace game {

class CarEntity;
enum class CarColliderPartType;

// A car collider hit something.
class OnCarCollisionEnterEventArgs final : public GameEventArgsBase<OnCarCollisionEnterEventArgs> {
public:
    static OnCarCollisionEnterEventArgs* Create(game::CarEntity* carEntity, platform::Collider* carCollider,
                                                game::CarColliderPartType carColliderPartType,
                                                const platform::Collision* collision) {
        OnCarCollisionEnterEventArgs* e = Acquire();
        e->carEntity = carEntity;
        e->carCollider = carCollider;
        e->carColliderPartType = carColliderPartType;
        e->collision = collision;
        return e;
    }

    void Clear() override {
        carEntity = nullptr;
        collision = nullptr;
        carCollider = nullptr;
    }

    game::CarEntity* CarEntity() const { return carEntity; }
    const platform::Collision* Collision() const { return collision; }
    platform::Collider* CarCollider() const { return carCollider; }
    game::CarColliderPartType CarColliderPartType() const { return carColliderPartType; }

private:
    game::CarEntity* carEntity = nullptr;
    const platform::Collision* collision = nullptr;
    platform::Collider* carCollider = nullptr;
    game::CarColliderPartType carColliderPartType = game::CarColliderPartType{};
};

}  // namespace game
