#pragma once

#include <unordered_set>

#include "game/car/CarComponent.h"

namespace platform {
class Collider;
}

namespace game {

// Tells the course objects under the wheels (ICarWheelCollisionListener) that a wheel rests on them, front
// wheels first; each collider hears it once per frame.
class CarWheelCollisionBroadcast final : public CarComponent<CarWheelCollisionBroadcast> {
public:
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::unordered_set<platform::Collider*> detectedColliders;
};

}  // namespace game
