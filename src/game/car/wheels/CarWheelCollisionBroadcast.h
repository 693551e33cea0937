#pragma once

#include <vector>

#include "game/car/CarComponent.h"
#include "game/core/entity/WheelPosition.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
class WheelCollider;
}  // namespace platform

namespace game {

// Tells the course objects under the wheels (ICarWheelCollisionListener) that a wheel rests on them, front
// wheels first; each collider hears it once per frame.
class CarWheelCollisionBroadcast final : public CarComponent<CarWheelCollisionBroadcast> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void Broadcast(const std::vector<platform::ObjectRef<platform::WheelCollider>>& wheels, WheelPosition position);

    // The colliders told this frame (four wheels at most).
    std::vector<platform::ObjectRef<platform::Collider>> detectedColliders;
};

}  // namespace game
