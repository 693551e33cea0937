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

// A one-off splash, living 1 s, where each car collider enters the water.
class WaterEnterSplashEffectHandler {
public:
    WaterEnterSplashEffectHandler(const platform::ParticleSystem* enterWaterFxPrefab, platform::Transform* fxParent);
    WaterEnterSplashEffectHandler(const WaterEnterSplashEffectHandler&) = delete;
    WaterEnterSplashEffectHandler& operator=(const WaterEnterSplashEffectHandler&) = delete;

    void UpdateEnterSplashEffect(const CarCollisionGroups& collisionGroups, float waterHeight, float elapseSeconds);
    void Release();

    const std::vector<SplashFxPool::Played>& PlayedFxInfos() const { return splashes.PlayedFxs(); }

private:
    static constexpr float LifeSeconds = 1.0f;
    // Splashes playing at once that the pool holds from the start: every collider of every car may dive in and
    // bob out and in again within a splash's life (level 104's water dip has seen 51 at once).
    static constexpr int PrefilledFx = 64;

    std::vector<const CarColliderInfo*> prevCarColliderInfos;
    SplashFxPool splashes;
    std::vector<const CarColliderInfo*> cacheCarColliderInfos;
};

}  // namespace game
