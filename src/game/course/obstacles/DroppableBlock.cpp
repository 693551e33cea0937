/*
 * Times the fall of one block from the last rear-wheel contact. OnWheelCollision restarts the
 * count, UpdateDroppableStatus advances it, and Drop hands the body to gravity. ResetBlock makes
 * the block kinematic again and ready for another fall.
 */
#include "game/course/obstacles/DroppableBlock.h"

#include "platform/assets/FieldDescription.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void DroppableBlock::Describe(platform::FieldSet<DroppableBlock>& f) {
    f.Field("rigidbody", &DroppableBlock::rigidbody).Field("DropDelaySeconds", &DroppableBlock::dropDelaySeconds);
}

void DroppableBlock::OnWheelCollision(platform::WheelCollider*, WheelPosition wheelPosition) {
    if (wheelPosition != WheelPosition::Rear) return;
    isCarWheelCollisionNow = true;
    startDropDelayCounting = true;
    dropDelayTimer = 0.0f;
}

void DroppableBlock::UpdateDroppableStatus(float elapseSeconds) {
    // The update right after a contact only clears the contact flag. With a delay of 0.5 s and
    // updates of 0.25 s, the block drops on the third update after the last contact.
    if (startDropDelayCounting && !dropped && !isCarWheelCollisionNow) {
        dropDelayTimer += elapseSeconds;
        if (dropDelayTimer >= dropDelaySeconds) Drop();
    }
    isCarWheelCollisionNow = false;
}

void DroppableBlock::Drop() {
    if (dropped) return;
    dropped = true;
    if (!rigidbody) return;
    rigidbody->SetIsKinematic(false);
    rigidbody->SetUseGravity(true);
}

void DroppableBlock::ResetBlock() {
    dropped = false;
    startDropDelayCounting = false;
    dropDelayTimer = 0.0f;
    if (!rigidbody) return;
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
}

}  // namespace game
