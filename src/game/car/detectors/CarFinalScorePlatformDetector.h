#pragma once

#include <array>

#include "game/car/CarComponent.h"
#include "platform/physics/RaycastHit.h"

namespace game {

class FinishRoadScorePlatform;

// Once the car has come to rest, reports the best-paying score platform under it (OnCarLandScorePlatformEventArgs)
// and removes itself.
class CarFinalScorePlatformDetector final : public CarComponent<CarFinalScorePlatformDetector> {
public:
    static constexpr float RestSpeed = 0.1f;

    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The best-paying scoring platform under the car, moving or not (a downward box cast against the road), or
    // null when the cast meets none.
    static FinishRoadScorePlatform* ScorePlatformUnder(const CarEntity* car);
    // The cheapest scoring platform of the finish road of main road 0, or null when it has none.
    static FinishRoadScorePlatform* LowestScorePlatform();

private:
    static inline std::array<platform::RaycastHit, 5> cacheRaycastHits{};
};

}  // namespace game
