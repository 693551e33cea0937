#pragma once

#include "platform/assets/FieldSet.h"

namespace game {

// A pause of a moving block where it passes a point of its path.
class PathStopDurationConfig {
public:
    float PositionPercent() const { return positionPercent; }
    float StopDuration() const { return stopDuration; }

    float positionPercent = 0.5f;
    float stopDuration = 1.0f;  // seconds

    static void Describe(platform::FieldSet<PathStopDurationConfig>& f);
};

// A new speed of a moving block from a point of its path on, until the next such point.
class PathSpeedOverrideConfig {
public:
    float PositionPercent() const { return positionPercent; }
    float OverrideSpeed() const { return overrideSpeed; }

    float positionPercent = 0.5f;
    float overrideSpeed = 1.0f;  // metres per second

    static void Describe(platform::FieldSet<PathSpeedOverrideConfig>& f);
};

}  // namespace game
