#pragma once

#include <utility>
#include <vector>

#include "game/core/utility/SimpleObjectPool.h"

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
    struct PlayedFx {
        platform::ParticleSystem* fx = nullptr;
        float timer = 0.0f;  // seconds since the wheel was last seen in the mud
    };

    MudSplashEffectHandler(const platform::ParticleSystem* fxPrefab, platform::Transform* fxParent);
    MudSplashEffectHandler(const MudSplashEffectHandler&) = delete;
    MudSplashEffectHandler& operator=(const MudSplashEffectHandler&) = delete;

    void UpdateFx(const CarCollisionGroups& collisionGroups, float elapseSeconds);
    // Every effect back, then the pool and its effects destroyed.
    void Release();

    const std::vector<std::pair<const CarColliderInfo*, PlayedFx>>& CurrentPlayedFxs() const {
        return currentPlayedFxs;
    }

private:
    // Splashes playing at once that the pool holds from the start (cars diving in together).
    static constexpr int PrefilledFx = 8;
    static constexpr float ExpireSeconds = 1.0f;

    const platform::ParticleSystem* fxPrefab = nullptr;
    SimpleObjectPool<platform::ParticleSystem> fxPool;
    platform::Transform* fxParent = nullptr;
    std::vector<std::pair<const CarColliderInfo*, PlayedFx>> currentPlayedFxs;
};

}  // namespace game
