#pragma once

#include <vector>

#include "game/core/utility/SimpleObjectPool.h"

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
    struct PlayedFxInfo {
        platform::ParticleSystem* fx = nullptr;
        float timer = 0.0f;
    };

    WaterEnterSplashEffectHandler(const platform::ParticleSystem* enterWaterFxPrefab, platform::Transform* fxParent);
    WaterEnterSplashEffectHandler(const WaterEnterSplashEffectHandler&) = delete;
    WaterEnterSplashEffectHandler& operator=(const WaterEnterSplashEffectHandler&) = delete;

    void UpdateEnterSplashEffect(const CarCollisionGroups& collisionGroups, float waterHeight, float elapseSeconds);
    void Release();

    const std::vector<PlayedFxInfo>& PlayedFxInfos() const { return playedFxInfos; }

private:
    static constexpr float LifeSeconds = 1.0f;
    // Splashes playing at once that the pool holds from the start: every collider of every car may dive in and
    // bob out and in again within a splash's life.
    static constexpr int PrefilledFx = 48;

    const platform::ParticleSystem* fxPrefab = nullptr;
    platform::Transform* fxParent = nullptr;
    std::vector<const CarColliderInfo*> prevCarColliderInfos;
    SimpleObjectPool<platform::ParticleSystem> fxPool;
    std::vector<const CarColliderInfo*> cacheCarColliderInfos;
    std::vector<PlayedFxInfo> playedFxInfos;
};

}  // namespace game
