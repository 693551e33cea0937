#pragma once

#include <array>
#include <vector>

#include "game/course/road/RoadElement.h"

namespace platform {
class Collider;
}

namespace game {

class MovementBlock;

// A box (its own transform) that starts its moving blocks together the first time a car enters it in a show.
class MovementBlockTrigger final : public RoadElement {
public:
    bool Triggered() const { return triggered; }

    void OnShow() override;
    void OnFixedUpdate(float elapseSeconds) override;
    void Subscribe(MovementBlock* movementBlock);
    void UnSubscribe(MovementBlock* movementBlock);

    static void Describe(platform::FieldSet<MovementBlockTrigger>& f);

private:
    std::vector<platform::ObjectRef<MovementBlock>> triggerMovementBlocks;
    bool triggered = false;
    static inline std::array<platform::Collider*, 1> cacheColliders{};
};

}  // namespace game
