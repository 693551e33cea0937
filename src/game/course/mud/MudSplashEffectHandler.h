#pragma once

#include <vector>

#include "game/course/road/SplashFxPool.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

class CarColliderInfo;
class CarCollisionGroups;

// One mud splash per wheel while the wheel is sunk in the mud; it stops emitting as soon as the wheel is out and
// goes back to the pool 1 s after the wheel was last seen in the mud.
class MudSplashEffectHandler {
public:
    MudSplashEffectHandler(const platform::ParticleSystem* fxPrefab, platform::Transform* fxParent);
    MudSplashEffectHandler(const MudSplashEffectHandler&) = delete;
    MudSplashEffectHandler& operator=(const MudSplashEffectHandler&) = delete;

    void UpdateFx(const CarCollisionGroups& collisionGroups, float elapseSeconds);
    // Every effect back, then the pool and its effects destroyed.
    void Release();

    // The splashes by wheel; a timer counts the seconds since its wheel was last seen in the mud.
    const std::vector<SplashFxPool::Played>& CurrentPlayedFxs() const { return splashes.PlayedFxs(); }

private:
    // Splashes playing at once that the pool holds from the start (cars diving in together).
    static constexpr int PrefilledFx = 8;
    static constexpr float ExpireSeconds = 1.0f;

    SplashFxPool splashes;
};

}  // namespace game
