/*
 * Returns null as the lowest platform on every call, so callers must check.
 */
#include "game/car/CarFinalScorePlatformDetector.h"

namespace game {

void CarFinalScorePlatformDetector::OnEntityUpdate(float, float) {}
FinishRoadScorePlatform* CarFinalScorePlatformDetector::LowestScorePlatform() {
    return nullptr;
}

}  // namespace game
