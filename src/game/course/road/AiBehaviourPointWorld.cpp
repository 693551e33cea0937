/*
 * Turns a piece-relative behaviour point into one at a world z, handing its ranges and active
 * distance over unchanged.
 */
#include "game/course/road/AiBehaviourPointWorld.h"

#include <algorithm>

#include "game/course/road/AiBehaviourPointLocal.h"

namespace game {

AiBehaviourPointWorld AiBehaviourPointWorld::FromLocal(const AiBehaviourPointLocal& local, float entranceZ,
                                                       float exitZ) {
    // Clamped before the interpolation: from entrance 100 to exit 140, 0.25 gives z 110, while 1.5
    // gives 140.
    const float t = std::clamp(local.ActivePositionNormalized(), 0.0f, 1.0f);
    return AiBehaviourPointWorld(local.BestWheelScaleRange(), local.WorstWheelScaleRange(),
                                 local.ModerationWheelScaleRange(), local.WheelScaleDurationRange(),
                                 local.ActiveDistance(), entranceZ + (exitZ - entranceZ) * t);
}

}  // namespace game
