/*
 * Holds the wheel-scale ranges, their duration range and the activation settings of one AI point,
 * filled through Describe and read through const getters.
 */
#pragma once

#include "game/core/utility/RangeFloat.h"
#include "game/course/road/RangeFloatField.h"
#include "platform/assets/FieldSet.h"

namespace game {

// Where on a piece AI cars change wheel size, and to what: set in the piece asset.
class AiBehaviourPointLocal {
public:
    // The range getters return references into this object, so they must not outlive it.
    const Number::RangeFloat& BestWheelScaleRange() const { return bestWheelScaleRange; }
    const Number::RangeFloat& WorstWheelScaleRange() const { return worstWheelScaleRange; }
    const Number::RangeFloat& ModerationWheelScaleRange() const { return moderationWheelScaleRange; }
    const Number::RangeFloat& WheelScaleDurationRange() const { return wheelScaleDurationRange; }
    float ActiveDistance() const { return activeDistance; }
    float ActivePositionNormalized() const { return activePositionNormalized; }

    static void Describe(platform::FieldSet<AiBehaviourPointLocal>& f);

private:
    Number::RangeFloat bestWheelScaleRange{0.5f, 1.0f};
    Number::RangeFloat worstWheelScaleRange{0.0f, 0.5f};
    // By default this range straddles the 0.5 boundary where the worst and best ranges meet.
    Number::RangeFloat moderationWheelScaleRange{0.3f, 0.7f};
    // Equal ends make the default duration a fixed 0.1 instead of a spread.
    Number::RangeFloat wheelScaleDurationRange{0.1f, 0.1f};
    float activeDistance = 5.0f;
    float activePositionNormalized = 0.0f;
};

}  // namespace game
