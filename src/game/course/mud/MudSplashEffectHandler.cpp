/*
 * Plays one pooled splash for each wheel found at the mud surface. UpdateFx first starts or moves
 * the splashes of the wheels in the groups and resets their timers, then ages every splash: one
 * that was not refreshed is stopped, and once its timer reaches ExpireSeconds it goes back to the
 * pool. Release returns what is still playing and disposes of the pool, so it comes last.
 */
#include "game/course/mud/MudSplashEffectHandler.h"

#include <array>

#include "game/course/mud/CarCollisionGroup.h"
#include "game/course/road/CourseFx.h"
#include "game/core/GameLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

constexpr int MudLayerMask = 1 << GameLayer::Mud;

}  // namespace

MudSplashEffectHandler::MudSplashEffectHandler(const platform::ParticleSystem* prefab, platform::Transform* parent)
    : fxPrefab(prefab),
      fxPool(
          [this]() -> platform::ParticleSystem* {
              // Reads fxPrefab and fxParent through this, so the pool is filled only in the
              // constructor's body, when both members are set.
              platform::ParticleSystem* fx = CourseFx::Instantiate(fxPrefab, fxParent, true);
              CourseFx::StopClearAndDeactivate(fx);
              return fx;
          },
          [](platform::ParticleSystem* fx) {
              if (fx) fx->gameObject()->SetActive(true);
          },
          [](platform::ParticleSystem* fx) { CourseFx::StopClearAndDeactivate(fx); },
          [](platform::ParticleSystem* fx) { CourseFx::Destroy(fx); }),
      fxParent(parent) {
    currentPlayedFxs.reserve(16);
    // Splashes are made while the course loads, not when the first car drives in.
    fxPool.Prefill(PrefilledFx);
}

void MudSplashEffectHandler::UpdateFx(const CarCollisionGroups& collisionGroups, float elapseSeconds) {
    for (const auto& [car, group] : collisionGroups.Entries()) {
        for (std::size_t i = 0; i < group->carColliderInfos.size(); ++i) {
            const CarColliderInfo* wheel = group->carColliderInfos[i];
            const platform::Vector3 p = group->raycastHits[i].point;
            // Above the surface the ray meets the mud below it; from inside the mud it meets nothing.
            if (platform::Physics::Raycast(p, platform::Vector3::down(), 10.0f, MudLayerMask,
                                           platform::QueryTriggerInteraction::Collide))
                continue;
            PlayedFx* played = nullptr;
            // The wheel's address serves only as a key; it is compared and not read through.
            for (auto& entry : currentPlayedFxs)
                if (entry.first == wheel) played = &entry.second;
            platform::ParticleSystem* fx = played ? played->fx : fxPool.Spawn();
            if (!played) {
                currentPlayedFxs.push_back({wheel, {fx, 0.0f}});
            } else {
                // Zero marks the wheel as seen this frame for the loop below.
                played->timer = 0.0f;
                if (fx && !fx->isPlaying()) fx->Play(true);
            }
            if (!fx) continue;
            fx->transform()->SetPositionAndRotation(
                p, platform::Quaternion::LookRotation(platform::Vector3::back(), platform::Vector3::up()));
            if (!played) fx->Play(true);
        }
    }
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = currentPlayedFxs.size(); i-- > 0;) {
        PlayedFx& played = currentPlayedFxs[i].second;
        // Above zero means not refreshed this frame: a splash seen last frame was left at, say, 0
        // + 0.02 = 0.02. It is stopped but kept until expiry, so a wheel that comes back soon
        // restarts the same one.
        if (played.timer > 0.0f && played.fx && played.fx->isPlaying()) played.fx->Stop(true);
        played.timer += elapseSeconds;
        if (played.timer < ExpireSeconds) continue;
        fxPool.Release(played.fx);
        currentPlayedFxs.erase(currentPlayedFxs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MudSplashEffectHandler::Release() {
    for (auto& entry : currentPlayedFxs)
        fxPool.Release(entry.second.fx);
    currentPlayedFxs.clear();
    fxPool.Dispose();
}

}  // namespace game
