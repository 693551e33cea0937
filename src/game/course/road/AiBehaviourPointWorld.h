#pragma once

#include "game/core/utility/RangeFloat.h"

namespace game {

class AiBehaviourPointLocal;

// An AI behaviour point of a placed piece: where along the course (world z) it begins.
class AiBehaviourPointWorld {
public:
    AiBehaviourPointWorld(Number::RangeFloat bestWheelScaleRange, Number::RangeFloat worstWheelScaleRange,
                          Number::RangeFloat moderationWheelScaleRange, Number::RangeFloat wheelScaleDuration,
                          float activeDistance, float startPositionZ)
        : bestWheelScaleRange(bestWheelScaleRange),
          worstWheelScaleRange(worstWheelScaleRange),
          moderationWheelScaleRange(moderationWheelScaleRange),
          wheelScaleDuration(wheelScaleDuration),
          activeDistance(activeDistance),
          startPositionZ(startPositionZ) {}

    // The world point of `local` on a piece whose entrance and exit lie at these z; the position is clamped to
    // the piece.
    static AiBehaviourPointWorld FromLocal(const AiBehaviourPointLocal& local, float entranceZ, float exitZ);

    const Number::RangeFloat& WheelScaleDuration() const { return wheelScaleDuration; }
    float ActiveDistance() const { return activeDistance; }
    float StartPositionZ() const { return startPositionZ; }

    float GetRandomBestWheelScaleRange() const { return bestWheelScaleRange.RandomValue(); }
    float GetRandomWorstWheelScaleRange() const { return worstWheelScaleRange.RandomValue(); }
    float GetRandomModerationWheelScaleRange() const { return moderationWheelScaleRange.RandomValue(); }

    Number::RangeFloat bestWheelScaleRange;
    Number::RangeFloat worstWheelScaleRange;
    Number::RangeFloat moderationWheelScaleRange;

private:
    Number::RangeFloat wheelScaleDuration;
    float activeDistance;
    float startPositionZ;
};

}  // namespace game
