/*
 * Arms a block when a car's rear wheel hits it and lets it fall once its countdown ends. A block's
 * body moves from notActiveRigidbodies to delayInfos on contact, and leaves delayInfos when it
 * falls. OnShow refills the first set and subscribes to car collisions; OnHide resets the bodies,
 * empties the countdowns and unsubscribes. The container keeps its own timers and does not use the
 * delay count inside DroppableBlock.
 */
#include "game/course/obstacles/DroppableBlockContainer.h"

#include "game/core/entity/CarColliderPartType.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/course/obstacles/DroppableBlock.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void DroppableBlockContainer::Describe(platform::FieldSet<DroppableBlockContainer>& f) {
    f.Base<RoadElement>()
        .Field("droppableBlockTemplate", &DroppableBlockContainer::droppableBlockTemplate)
        .Field("allDroppableBlockRigidbodies", &DroppableBlockContainer::allDroppableBlockRigidbodies)
        .Field("startPoint", &DroppableBlockContainer::startPoint)
        .Field("endPoint", &DroppableBlockContainer::endPoint)
        .Field("leftAndRightBlocksSpace", &DroppableBlockContainer::leftAndRightBlocksSpace)
        .Field("blockDropDelaySeconds", &DroppableBlockContainer::blockDropDelaySeconds);
}

// True just between the contact and the fall: a block that has dropped is no longer in delayInfos.
bool DroppableBlockContainer::IsArmed(const platform::Rigidbody* body) const {
    for (const DelayInfo& info : delayInfos)
        if (info.rigidbody == body) return true;
    return false;
}

void DroppableBlockContainer::OnInit() {
    RoadElement::OnInit();
    // Starting from a fresh handle discards whatever an earlier init recorded.
    rigidbodiesHandle = RigidbodiesHandle();
    rigidbodiesHandle.RecordRigidbodies(allDroppableBlockRigidbodies);
    notActiveRigidbodies.reserve(allDroppableBlockRigidbodies.size());
    delayInfos.reserve(allDroppableBlockRigidbodies.size());
}

void DroppableBlockContainer::OnShow() {
    RoadElement::OnShow();
    notActiveRigidbodies.clear();
    for (platform::Rigidbody* body : allDroppableBlockRigidbodies) {
        if (!body) continue;
        notActiveRigidbodies.insert(body);
        if (auto* block = body->gameObject()->GetComponent<DroppableBlock>()) block->ResetBlock();
    }
    Subscribe(true);
}

void DroppableBlockContainer::OnCarCollisionEnter(void*, const platform::GameEventArgs& e) {
    const auto* args = OnCarCollisionEnterEventArgs::From(e);
    if (!args || args->CarColliderPartType() != CarColliderPartType::RearWheel) return;
    const platform::Collision* collision = args->Collision();
    platform::Rigidbody* body = collision ? collision->rigidbody() : nullptr;
    // The erase is both the membership test and the once-per-show latch: it yields 0 for a body
    // that is not one of these blocks and for a block already armed, so further contacts do not
    // restart the countdown.
    if (!body || notActiveRigidbodies.erase(body) == 0) return;
    delayInfos.push_back({body, blockDropDelaySeconds});
}

void DroppableBlockContainer::Update() {
    const float dt = static_cast<float>(platform::Time::DeltaTime());
    // Walking backwards lets the erase below shift only entries already handled. With a delay of 1
    // s and updates of 0.25 s, a block falls on the fourth update, when its timer reaches 0.
    for (std::size_t i = delayInfos.size(); i-- > 0;) {
        DelayInfo& info = delayInfos[i];
        info.timer -= dt;
        if (info.timer > 0.0f) continue;
        if (platform::Rigidbody* body = info.rigidbody) {
            // Drop marks the block as dropped; the body is then freed here as well, which covers
            // bodies without a DroppableBlock component. Detaching keeps the world pose, so the
            // falling block no longer follows the container.
            if (auto* block = body->gameObject()->GetComponent<DroppableBlock>()) block->Drop();
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            body->transform()->SetParent(nullptr, true);
        }
        delayInfos.erase(delayInfos.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DroppableBlockContainer::OnHide() {
    RoadElement::OnHide();
    rigidbodiesHandle.ResetRigidbodies(true);
    // A block armed just before the hide must not fall in the next race on its own.
    delayInfos.clear();
    Subscribe(false);
}

void DroppableBlockContainer::OnDispose() {
    RoadElement::OnDispose();
    // Covers a container that is disposed while still shown.
    Subscribe(false);
}

void DroppableBlockContainer::Subscribe(bool subscribe) {
    carCollisions.Set<&DroppableBlockContainer::OnCarCollisionEnter>(this, subscribe);
}

}  // namespace game
