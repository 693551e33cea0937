#pragma once

#include <array>

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// Takes the wheels' own rigid bodies out of the car and moves them with the visual wheels, so course objects
// feel the wheels at their real speed and size.
class CarWheelPhysicMove final : public CarComponent<CarWheelPhysicMove> {
public:
    bool NeedFixedUpdate() const override { return true; }
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::array<platform::ObjectRef<platform::Rigidbody>, 4> wheelRigidbodies;
    std::array<platform::ObjectRef<platform::Transform>, 4> wheelsRigidbodiesOriginParent;
    std::array<platform::Vector3, 4> wheelsLastPositions{};
};

}  // namespace game
