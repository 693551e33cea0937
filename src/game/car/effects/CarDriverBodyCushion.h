#pragma once

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Transform;
}

namespace game {

class Driver;

// The driver's body target swings inside a sphere like a mass on a spring, lagging behind the car's changes of
// speed.
class CarDriverBodyCushion final : public CarComponent<CarDriverBodyCushion> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    platform::ObjectRef<Driver> driver;
    platform::ObjectRef<platform::Transform> overrideParent;
    platform::Vector3 recoilVelocity;
    float lastCushionDistance = 0.0f;
    platform::Vector3 lastVelocity;
    platform::Vector3 velocityDelta;
    bool fixedUpdated = false;
};

}  // namespace game
