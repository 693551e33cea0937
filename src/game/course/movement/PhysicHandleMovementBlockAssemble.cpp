/*
 * Turns moving blocks into freely falling bodies after a chosen part of a car hits them. Each show
 * fills a map of the blocks still armed. A matching collision takes its block out of the map and
 * releases it at once or queues it with a timer that OnUpdate counts down. The release stops the
 * block's path motion; MovementBlock enables itself again on show and makes its body kinematic on
 * hide.
 */
#include "game/course/movement/PhysicHandleMovementBlockAssemble.h"

#include "game/core/entity/CarColliderPartType.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/core/utility/ArgumentException.h"
#include "game/course/movement/MovementBlock.h"
#include "platform/assets/FieldDescription.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

using CarPartType = PhysicHandleMovementBlockAssemble::CarPartType;

// A front wheel passes for Any, AnyWheels and FrontWheels, but not for Body or RearWheels.
bool Accepts(CarPartType wanted, CarColliderPartType part) {
    switch (wanted) {
        case CarPartType::Any:
            return true;
        case CarPartType::Body:
            return part == CarColliderPartType::Body;
        case CarPartType::AnyWheels:
            return part == CarColliderPartType::FrontWheel || part == CarColliderPartType::RearWheel;
        case CarPartType::FrontWheels:
            return part == CarColliderPartType::FrontWheel;
        case CarPartType::RearWheels:
            return part == CarColliderPartType::RearWheel;
    }
    // Reached only by a value outside the enumerators above.
    throw ArgumentOutOfRangeException("activePhysicCarPartType");
}

}  // namespace

void PhysicHandleMovementBlockAssemble::Describe(platform::FieldSet<PhysicHandleMovementBlockAssemble>& f) {
    f.Base<RoadElement>()
        .Field("movementBlocks", &PhysicHandleMovementBlockAssemble::movementBlocks)
        .Field("activePhysicCarPartType", &PhysicHandleMovementBlockAssemble::activePhysicCarPartType)
        .Field("delayActivePhysicTime", &PhysicHandleMovementBlockAssemble::delayActivePhysicTime);
}

// The map is keyed by body, so finding a block takes a scan. A block stops being armed at the hit,
// even while its delay is still running.
bool PhysicHandleMovementBlockAssemble::IsArmed(const MovementBlock* block) const {
    for (const auto& [body, b] : notActivePhysicBlockMap)
        if (b == block) return true;
    return false;
}

void PhysicHandleMovementBlockAssemble::OnShow() {
    RoadElement::OnShow();
    Subscribe(true);
    notActivePhysicBlockMap.clear();
    // Blocks without a body are left out, because collisions are matched by body.
    for (MovementBlock* block : movementBlocks)
        if (block && block->Rigidbody()) notActivePhysicBlockMap.emplace_back(block->Rigidbody(), block);
}

void PhysicHandleMovementBlockAssemble::OnCarCollisionEnter(void*, const platform::GameEventArgs& e) {
    const auto* args = OnCarCollisionEnterEventArgs::From(e);
    // A hit by the wrong part leaves the block armed, so a later hit can still release it.
    if (!args || !isPositionMoved || !Accepts(activePhysicCarPartType, args->CarColliderPartType())) return;
    const platform::Collision* collision = args->Collision();
    const platform::Rigidbody* body = collision ? collision->rigidbody() : nullptr;
    if (!body) return;
    for (auto it = notActivePhysicBlockMap.begin(); it != notActivePhysicBlockMap.end(); ++it) {
        if (it->first != body) continue;
        // The block is read before erase invalidates the iterator. Once it is out of the map,
        // further hits neither restart its delay nor release it twice.
        MovementBlock* block = it->second;
        notActivePhysicBlockMap.erase(it);
        if (delayActivePhysicTime <= 0.0f)
            Release(block);
        else
            delayActiveInfos.push_back({block, delayActivePhysicTime});
        return;
    }
}

void PhysicHandleMovementBlockAssemble::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    if (!isPositionMoved) return;
    // Going backward keeps the index valid, since erase shifts only entries already visited. A
    // delay of 0.05 s with updates of 0.02 s ends on the third update.
    for (std::size_t i = delayActiveInfos.size(); i-- > 0;) {
        delayActiveInfos[i].timer -= elapseSeconds;
        if (delayActiveInfos[i].timer > 0.0f) continue;
        Release(delayActiveInfos[i].block);
        delayActiveInfos.erase(delayActiveInfos.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PhysicHandleMovementBlockAssemble::Release(MovementBlock* block) {
    if (!block) return;
    // Disabling makes MovementBlock::OnFixedUpdate return early; otherwise it would keep moving
    // the body along the path against physics.
    block->SetEnabled(false);
    if (platform::Rigidbody* body = block->Rigidbody()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
}

void PhysicHandleMovementBlockAssemble::OnHide() {
    RoadElement::OnHide();
    Subscribe(false);
    // Drops releases still waiting, so they can't carry over into the next show.
    delayActiveInfos.clear();
}

void PhysicHandleMovementBlockAssemble::OnDispose() {
    RoadElement::OnDispose();
    // The handler is bound to this object, so it must also be removed when the object is disposed
    // of without being hidden first.
    Subscribe(false);
}

void PhysicHandleMovementBlockAssemble::Subscribe(bool subscribe) {
    carCollisions.Set<&PhysicHandleMovementBlockAssemble::OnCarCollisionEnter>(this, subscribe);
}

}  // namespace game
