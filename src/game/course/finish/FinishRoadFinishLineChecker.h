#pragma once

#include <algorithm>
#include <array>
#include <vector>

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

    // In order of arrival.
    const std::vector<CarEntity*>& ReachedCarSet() const { return reachedCarSet; }
    bool HasReached(const CarEntity* car) const {
        return std::find(reachedCarSet.begin(), reachedCarSet.end(), car) != reachedCarSet.end();
    }

private:
    static inline std::array<platform::Collider*, 10> cacheColliders{};
    // A handful of cars: a list with room for them keeps the arrival frame free of allocations
    // (identity only, never dereferenced).
    std::vector<CarEntity*> reachedCarSet = [] {
        std::vector<CarEntity*> cars;
        cars.reserve(cacheColliders.size());
        return cars;
    }();
};

}  // namespace game
