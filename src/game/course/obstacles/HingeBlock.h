#pragma once

#include "game/course/road/RoadElement.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Rigidbody;
}

namespace game {

// A block that swings on the hinge joint of its asset once the road is placed; back in its pose at hide.
class HingeBlock final : public RoadElement {
public:
    platform::Rigidbody* SelfRigidbody() const { return selfRigidbody; }
    // The block's local pose in the asset, taken back at every hide.
    platform::Vector3 OriginPosition() const { return originPosition; }
    platform::Quaternion OriginRotation() const { return originRotation; }

    void OnInit() override;
    void OnHide() override;
    void OnRoadPositionMoved() override;

    static void Describe(platform::FieldSet<HingeBlock>& f);

private:
    platform::Rigidbody* connectToRigidbody = nullptr;
    platform::Rigidbody* selfRigidbody = nullptr;
    // Layout data of the asset; the joint itself carries its limits and the body its mass.
    float mass = 100.0f;
    float minAngle = 0.0f;
    float maxAngle = 180.0f;
    platform::Vector3 hingeAxis{1.0f, 0.0f, 0.0f};
    platform::Vector3 originPosition;
    platform::Quaternion originRotation;
};

}  // namespace game
