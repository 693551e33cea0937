#pragma once

#include <utility>
#include <vector>

#include "game/course/road/CarCollisionSubscription.h"
#include "game/course/road/RoadElement.h"

namespace platform {
class GameEventArgs;
class Rigidbody;
}  // namespace platform

namespace game {

class MovementBlock;

// Moving blocks that drop out of their paths and fall freely once a car hits one of them with the chosen part,
// at once or after a delay.
class PhysicHandleMovementBlockAssemble final : public RoadElement {
public:
    enum class CarPartType { Any = 0, Body = 1, AnyWheels = 2, FrontWheels = 3, RearWheels = 4 };

    struct DelayActiveBlock {
        platform::ObjectRef<MovementBlock> block;
        float timer = 0.0f;
    };

    float DelayActivePhysicTime() const { return delayActivePhysicTime; }
    const std::vector<DelayActiveBlock>& DelayActiveInfos() const { return delayActiveInfos; }
    // Whether the block still follows its path, waiting for a hit.
    bool IsArmed(const MovementBlock* block) const;

    void OnShow() override;
    void OnHide() override;
    void OnDispose() override;
    void OnUpdate(float elapseSeconds) override;

    void OnCarCollisionEnter(void* sender, const platform::GameEventArgs& e);

    static void Describe(platform::FieldSet<PhysicHandleMovementBlockAssemble>& f);

private:
    static void Release(MovementBlock* block);
    void Subscribe(bool subscribe);

    std::vector<platform::ObjectRef<MovementBlock>> movementBlocks;
    // Bodies still on their paths, by their block.
    std::vector<std::pair<const platform::Rigidbody*, platform::ObjectRef<MovementBlock>>> notActivePhysicBlockMap;
    CarPartType activePhysicCarPartType = CarPartType::Any;
    float delayActivePhysicTime = 0.0f;
    std::vector<DelayActiveBlock> delayActiveInfos;
    CarCollisionSubscription carCollisions;
};

}  // namespace game
