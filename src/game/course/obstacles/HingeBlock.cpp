/*
 * Lets one body swing freely from the road placement until the hide, then returns it to its
 * starting pose. OnInit must run first, since it stores the pose that OnHide writes back. Without
 * selfRigidbody, all three steps do nothing beyond the base class.
 */
#include "game/course/obstacles/HingeBlock.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void HingeBlock::Describe(platform::FieldSet<HingeBlock>& f) {
    f.Base<RoadElement>()
        .Field("connectToRigidbody", &HingeBlock::connectToRigidbody)
        .Field("selfRigidbody", &HingeBlock::selfRigidbody)
        .Field("mass", &HingeBlock::mass)
        .Field("minAngle", &HingeBlock::minAngle)
        .Field("maxAngle", &HingeBlock::maxAngle)
        .Field("hingeAxis", &HingeBlock::hingeAxis);
}

void HingeBlock::OnInit() {
    RoadElement::OnInit();
    if (!selfRigidbody) return;
    // The pose is kept relative to the parent, so it stays valid wherever the piece is placed:
    // local (0, 1, 0) under an unrotated, unscaled parent at z = 40 is restored to world (0, 1,
    // 40) when that parent sits at x = y = 0.
    originPosition = selfRigidbody->transform()->LocalPosition();
    originRotation = selfRigidbody->transform()->LocalRotation();
}

void HingeBlock::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    if (!selfRigidbody) return;
    selfRigidbody->Sleep();
    selfRigidbody->SetIsKinematic(false);
}

void HingeBlock::OnHide() {
    RoadElement::OnHide();
    if (!selfRigidbody) return;
    // Kinematic first, so that the body takes the pose from its transform and no step swings it away again.
    selfRigidbody->SetIsKinematic(true);
    selfRigidbody->transform()->SetLocalPosition(originPosition);
    selfRigidbody->transform()->SetLocalRotation(originRotation);
    selfRigidbody->Sleep();
}

}  // namespace game
