/*
 * Carries a car and the platform it landed on to handlers, in a pooled event that Create fills and
 * the accessors read.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

class CarEntity;
class FinishRoadScorePlatform;

// A car has come to rest on a score platform.
class OnCarLandScorePlatformEventArgs final : public GameEventArgsBase<OnCarLandScorePlatformEventArgs> {
public:
    static OnCarLandScorePlatformEventArgs* Create(game::CarEntity* car, game::FinishRoadScorePlatform* scorePlatform) {
        OnCarLandScorePlatformEventArgs* e = Acquire();
        e->car = car;
        e->landPlatform = scorePlatform;
        return e;
    }

    // Drops both pointers, so a cleared event waiting for reuse holds no address of a car or
    // platform that may be gone.
    void Clear() override {
        car = nullptr;
        landPlatform = nullptr;
    }

    game::CarEntity* Car() const { return car; }
    game::FinishRoadScorePlatform* LandPlatform() const { return landPlatform; }

private:
    game::CarEntity* car = nullptr;
    game::FinishRoadScorePlatform* landPlatform = nullptr;
};

}  // namespace game
