/*
 * Plays a short splash at the water surface for each car collider that was not in the water on the
 * previous update. Each update compares the current colliders with the remembered ones, starts
 * splashes for the new ones, then ages all playing splashes and returns the finished ones to the
 * pool. Release must come last, as it disposes of the pool.
 */
#include "game/course/water/WaterEnterSplashEffectHandler.h"

#include <algorithm>

#include "game/course/mud/CarCollisionGroup.h"
#include "game/course/road/CourseFx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

WaterEnterSplashEffectHandler::WaterEnterSplashEffectHandler(const platform::ParticleSystem* prefab,
                                                             platform::Transform* parent)
    : fxPrefab(prefab),
      fxParent(parent),
      fxPool(
          [this]() -> platform::ParticleSystem* {
              platform::ParticleSystem* fx = CourseFx::Instantiate(fxPrefab, fxParent, true);
              CourseFx::StopClearAndDeactivate(fx);
              return fx;
          },
          [](platform::ParticleSystem* fx) {
              if (fx) fx->gameObject()->SetActive(true);
          },
          [](platform::ParticleSystem* fx) { CourseFx::StopClearAndDeactivate(fx); },
          [](platform::ParticleSystem* fx) { CourseFx::Destroy(fx); }) {
    prevCarColliderInfos.reserve(32);
    cacheCarColliderInfos.reserve(32);
    playedFxInfos.reserve(PrefilledFx);
    // Splashes are made while the course loads, not when the first car dives in.
    fxPool.Prefill(PrefilledFx);
}

void WaterEnterSplashEffectHandler::UpdateEnterSplashEffect(const CarCollisionGroups& collisionGroups,
                                                            float waterHeight, float elapseSeconds) {
    cacheCarColliderInfos.clear();
    for (const auto& [car, group] : collisionGroups.Entries()) {
        for (std::size_t i = 0; i < group->carColliderInfos.size(); ++i) {
            const CarColliderInfo* info = group->carColliderInfos[i];
            // Recorded before any early exit below, so the collider counts as present next time
            // even if it got no splash. One that stays in the water therefore splashes once, and
            // again only after an update without it.
            cacheCarColliderInfos.push_back(info);
            if (std::find(prevCarColliderInfos.begin(), prevCarColliderInfos.end(), info) != prevCarColliderInfos.end())
                continue;
            platform::ParticleSystem* fx = fxPool.Spawn();
            if (!fx) continue;
            const platform::Vector3 hit = group->raycastHits[i].point;
            // The hit gives x and z, while y is the water's surface, because the cast may meet the
            // collider below it.
            fx->transform()->SetPosition({hit.x, waterHeight, hit.z});
            fx->Play(true);
            playedFxInfos.push_back({fx, 0.0f});
        }
    }
    // The current set becomes the previous one only after all groups were compared with the old
    // set.
    prevCarColliderInfos.assign(cacheCarColliderInfos.begin(), cacheCarColliderInfos.end());
    // Runs from the back so that erasing entry i does not shift those still to visit. Splashes
    // started above age in this same pass: with steps of 0.25 s, one is returned on the fourth,
    // counting the update that started it.
    for (std::size_t i = playedFxInfos.size(); i-- > 0;) {
        if (playedFxInfos[i].timer + elapseSeconds >= LifeSeconds) {
            fxPool.Release(playedFxInfos[i].fx);
            playedFxInfos.erase(playedFxInfos.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            playedFxInfos[i].timer += elapseSeconds;
        }
    }
}

void WaterEnterSplashEffectHandler::Release() {
    // Splashes still playing go back first, so the pool holds all of them when it is disposed of.
    for (const PlayedFxInfo& info : playedFxInfos)
        fxPool.Release(info.fx);
    playedFxInfos.clear();
    fxPool.Dispose();
}

}  // namespace game
