/*
 * Lets a board fall apart once per show when a car enters its trigger volume. The state of the
 * parts is recorded at init, watched for a car on each update and restored at hide.
 */
#include "game/course/finish/FinishRoadBreakableBoard.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include "game/course/finish/BreakApart.h"

namespace game {

void FinishRoadBreakableBoard::Describe(platform::FieldSet<FinishRoadBreakableBoard>& f) {
    f.Base<RoadElement>()
        .Field("partRigidbodies", &FinishRoadBreakableBoard::partRigidbodies)
        .Field("partColliders", &FinishRoadBreakableBoard::partColliders)
        .Field("triggerVolumeHandler", &FinishRoadBreakableBoard::triggerVolumeHandler);
}

void FinishRoadBreakableBoard::OnInit() {
    RoadElement::OnInit();
    // Recorded before any part can fall, because this is the state that OnHide goes back to.
    rigidbodiesHandle.RecordRigidbodies({partRigidbodies.begin(), partRigidbodies.end()});
}

void FinishRoadBreakableBoard::OnShow() {
    RoadElement::OnShow();
    // A break in the previous show left the colliders on; they stay off while the board is whole.
    BreakApart::EnableColliders(partColliders, false);
    isBreak = false;
}

void FinishRoadBreakableBoard::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    // The flag comes first, so a broken board costs no query and is not released twice.
    if (isBreak || !BreakApart::CarInside(triggerVolumeHandler, cacheColliders)) return;
    isBreak = true;
    BreakApart::Release(partRigidbodies, partColliders);
}

void FinishRoadBreakableBoard::OnHide() {
    RoadElement::OnHide();
    rigidbodiesHandle.ResetRigidbodies(true);
}

}  // namespace game
