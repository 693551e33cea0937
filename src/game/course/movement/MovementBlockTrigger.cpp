/*
 * Keeps the moving blocks that wait for it and starts them together once a car is inside its box.
 * Blocks join in their own OnShow and leave in their OnHide, and the triggered flag limits the
 * start to once per show.
 */
#include "game/course/movement/MovementBlockTrigger.h"

#include <algorithm>

#include "game/course/finish/BreakApart.h"
#include "game/course/movement/MovementBlock.h"
#include "platform/assets/FieldDescription.h"

namespace game {

void MovementBlockTrigger::Describe(platform::FieldSet<MovementBlockTrigger>& f) {
    f.Base<RoadElement>();
}

void MovementBlockTrigger::OnShow() {
    RoadElement::OnShow();
    triggered = false;
}

void MovementBlockTrigger::Subscribe(MovementBlock* movementBlock) {
    if (!movementBlock) return;
    if (std::find(triggerMovementBlocks.begin(), triggerMovementBlocks.end(), movementBlock) ==
        triggerMovementBlocks.end())
        triggerMovementBlocks.push_back(movementBlock);
}

void MovementBlockTrigger::UnSubscribe(MovementBlock* movementBlock) {
    std::erase(triggerMovementBlocks, movementBlock);
}

void MovementBlockTrigger::OnFixedUpdate(float elapseSeconds) {
    RoadElement::OnFixedUpdate(elapseSeconds);
    // These cheap tests spare the overlap query. With no blocks subscribed, triggered stays false,
    // so a car can still start blocks that join later.
    if (!isPositionMoved || triggered || triggerMovementBlocks.empty()) return;
    if (!BreakApart::CarInside(cacheTransform, cacheColliders)) return;
    triggered = true;
    for (MovementBlock* block : triggerMovementBlocks)
        block->SetTriggerActive(true);
}

}  // namespace game
