#pragma once

#include "game/core/entity/ICarWheelCollisionListener.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class Rigidbody;
}

namespace game {

// One block that drops a moment after a rear wheel has rolled off it. A droppable-block container resets the
// blocks it holds at every show and marks them dropped when it lets them fall.
class DroppableBlock final : public platform::Behaviour, public ICarWheelCollisionListener {
public:
    platform::Rigidbody* Rigidbody() const { return rigidbody; }
    float DropDelaySeconds() const { return dropDelaySeconds; }
    void SetDropDelaySeconds(float value) { dropDelaySeconds = value; }
    bool Dropped() const { return dropped; }

    void OnWheelCollision(platform::WheelCollider* wheel, WheelPosition wheelPosition) override;
    // The count runs only while no rear wheel touches the block.
    void UpdateDroppableStatus(float elapseSeconds);
    void Drop();
    void ResetBlock();

    static void Describe(platform::FieldSet<DroppableBlock>& f);

private:
    platform::Rigidbody* rigidbody = nullptr;
    bool isCarWheelCollisionNow = false;
    float dropDelaySeconds = 0.0f;
    float dropDelayTimer = 0.0f;
    bool startDropDelayCounting = false;
    bool dropped = false;
};

}  // namespace game
