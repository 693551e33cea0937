/*
 * Records the blocks at init, frees them to physics once the road is in place, and resets them at
 * hide, all through rigidbodiesHandle.
 */
#include "game/course/obstacles/CommonBlocks.h"

#include "platform/assets/FieldDescription.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CommonBlocks::Describe(platform::FieldSet<CommonBlocks>& f) {
    f.Base<RoadElement>()
        .Field("blockGameObjects", &CommonBlocks::blockGameObjects)
        .Field("blockRigidbodies", &CommonBlocks::blockRigidbodies);
}

void CommonBlocks::OnInit() {
    RoadElement::OnInit();
    if (!blockRigidbodies.empty()) rigidbodiesHandle.RecordRigidbodies(blockRigidbodies);
}

void CommonBlocks::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    // Waiting for the placement keeps the blocks from falling before there is road under them.
    rigidbodiesHandle.EnableKinematic(false);
}

void CommonBlocks::OnHide() {
    RoadElement::OnHide();
    rigidbodiesHandle.ResetRigidbodies(true);
}

}  // namespace game
