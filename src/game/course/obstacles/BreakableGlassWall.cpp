/*
 * Swaps an intact pane for loose physics shards the first time a car enters the trigger box.
 * OnInit hands the shards to rigidbodiesHandle for recording, OnShow hides and freezes them behind
 * the whole pane, and OnUpdate tests the box until isBreak flips. From then on updates deal with
 * fallen shards, and OnHide resets them through the same handle. isBreak stays set through the
 * hide until the next OnShow clears it.
 */
#include "game/course/obstacles/BreakableGlassWall.h"

#include "game/core/utility/CommonUtility.h"
#include "game/course/finish/BreakApart.h"
#include "game/core/GameLayer.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void BreakableGlassWall::Describe(platform::FieldSet<BreakableGlassWall>& f) {
    f.Base<RoadElement>()
        .Field("glassRootGameObject", &BreakableGlassWall::glassRootGameObject)
        .Field("piecesRigidbodies", &BreakableGlassWall::piecesRigidbodies)
        .Field("piecesColliders", &BreakableGlassWall::piecesColliders)
        .Field("triggerSizeHandler", &BreakableGlassWall::triggerSizeHandler);
}

void BreakableGlassWall::OnInit() {
    RoadElement::OnInit();
    // Must come before a break moves the shards, because the reset in OnHide works from this
    // record.
    rigidbodiesHandle.RecordRigidbodies(piecesRigidbodies);
    // The shards join the physics world when the pane shatters, mid-race: their parts are made now.
    for (platform::Rigidbody* body : piecesRigidbodies)
        if (body) platform::Physics::Prebuild(body->gameObject());
}

void BreakableGlassWall::OnShow() {
    RoadElement::OnShow();
    isBreak = false;
    if (glassRootGameObject) glassRootGameObject->SetActive(true);
    for (platform::Rigidbody* body : piecesRigidbodies) {
        if (!body) continue;
        body->SetIsKinematic(true);
        body->gameObject()->SetActive(false);
        body->gameObject()->SetLayer(GameLayer::Default);
    }
    BreakApart::EnableColliders(piecesColliders, false);
}

void BreakableGlassWall::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    // Once broken, the box is not tested again. The settling height follows the wall: with the
    // wall at y = 12 it is 12 minus kFallenDepth.
    if (isBreak) {
        rigidbodiesHandle.SettleFallen(transform()->Position().y - RigidbodiesHandle::kFallenDepth);
        return;
    }
    if (!isPositionMoved) return;
    if (!BreakApart::CarInside(triggerSizeHandler, Utility::CommonUtility::CacheOneColliderArray)) return;
    isBreak = true;
    if (glassRootGameObject) glassRootGameObject->SetActive(false);
    for (platform::Rigidbody* body : piecesRigidbodies) {
        if (!body) continue;
        // Each shard is activated, detached with its world pose kept, and then released from
        // kinematic; left kinematic, it would hang in the air where the pane stood.
        body->gameObject()->SetActive(true);
        body->transform()->SetParent(nullptr, true);
        body->SetIsKinematic(false);
    }
    BreakApart::EnableColliders(piecesColliders, true);
}

void BreakableGlassWall::OnHide() {
    RoadElement::OnHide();
    rigidbodiesHandle.ResetRigidbodies(true);
}

}  // namespace game
