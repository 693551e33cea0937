#pragma once

#include <array>
#include <unordered_set>

#include "game/core/entity/SpecificEntityComponentBase.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "platform/engine/Object.h"

namespace platform {
class Collider;
}

namespace game {

class CarEntity;

// Reports every car that reaches the finish-line box, once per show of the finish piece; plays the finish effect
// on the first arrival.
class FinishRoadFinishLineChecker final
    : public EntityComponentWithId<FinishRoadFinishLineChecker, SpecificEntityComponentBase<FinishRoadSegmentEntity>> {
public:
    static constexpr int CarLayerMask = 1 << 8;

    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::unordered_set<CarEntity*>& ReachedCarSet() const { return reachedCarSet; }

private:
    static inline std::array<platform::Collider*, 10> cacheColliders{};
    std::unordered_set<CarEntity*> reachedCarSet;  // identity only, never dereferenced
};

}  // namespace game
