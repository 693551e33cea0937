/*
 * Registers the fields of both path point types by name; each type pairs a position on the path
 * with the value that applies once a moving block gets there.
 */
#include "game/course/movement/PathPointConfigs.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void PathStopDurationConfig::Describe(platform::FieldSet<PathStopDurationConfig>& f) {
    f.Field("positionPercent", &PathStopDurationConfig::positionPercent)
            .Field("stopDuration", &PathStopDurationConfig::stopDuration);
}

void PathSpeedOverrideConfig::Describe(platform::FieldSet<PathSpeedOverrideConfig>& f) {
    f.Field("positionPercent", &PathSpeedOverrideConfig::positionPercent)
            .Field("overrideSpeed", &PathSpeedOverrideConfig::overrideSpeed);
}

}  // namespace game
