#pragma once

#include "game/course/road/RoadElement.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform

namespace game {

// A spinning nitrogen tank that the first car to reach it takes, once per show of its piece.
class NitrogenTank final : public RoadElement {
public:
    bool Picked() const;

    void OnShow() override;
    void OnUpdate(float elapseSeconds) override;
    // Hides the tank and takes its collider out of the world.
    void Pick();

    static void Describe(platform::FieldSet<NitrogenTank>& f);

private:
    // The collider on the tank's own object unless the asset names one.
    platform::Collider* TankCollider() const;

    platform::ObjectRef<platform::Transform> rotateRoot;
    float rotateSpeed = 180.0f;
    platform::ObjectRef<platform::Collider> collider;
};

}  // namespace game
