#include "game/course/water/WaterEnterSplashEffectHandler.h"

#include <algorithm>

#include "game/course/mud/CarCollisionGroup.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

WaterEnterSplashEffectHandler::WaterEnterSplashEffectHandler(const platform::ParticleSystem* prefab,
                                                             platform::Transform* parent)
    : splashes(prefab, parent) {
    prevCarColliderInfos.reserve(32);
    cacheCarColliderInfos.reserve(32);
    // Splashes are made while the course loads, not when the first car dives in.
    splashes.Prefill(PrefilledFx);
}

void WaterEnterSplashEffectHandler::UpdateEnterSplashEffect(const CarCollisionGroups& collisionGroups,
                                                            float waterHeight, float elapseSeconds) {
    cacheCarColliderInfos.clear();
    for (const auto& [car, group] : collisionGroups.Entries()) {
        for (std::size_t i = 0; i < group->carColliderInfos.size(); ++i) {
            const CarColliderInfo* info = group->carColliderInfos[i];
            cacheCarColliderInfos.push_back(info);
            if (std::find(prevCarColliderInfos.begin(), prevCarColliderInfos.end(), info) != prevCarColliderInfos.end())
                continue;
            SplashFxPool::Played* played = splashes.Spawn(info);
            platform::ParticleSystem* fx = played ? played->fx.Get() : nullptr;
            if (!fx) continue;
            const platform::Vector3 hit = group->raycastHits[i].point;
            fx->transform()->SetPosition({hit.x, waterHeight, hit.z});
            fx->Play(true);
        }
    }
    prevCarColliderInfos.assign(cacheCarColliderInfos.begin(), cacheCarColliderInfos.end());
    splashes.Age(elapseSeconds, LifeSeconds, false);
}

void WaterEnterSplashEffectHandler::Release() {
    splashes.Release();
}

}  // namespace game
