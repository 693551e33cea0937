#include "game/course/mud/MudSplashEffectHandler.h"

#include "game/course/mud/CarCollisionGroup.h"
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
    : splashes(prefab, parent) {
    // Splashes are made while the course loads, not when the first car drives in.
    splashes.Prefill(PrefilledFx);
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
            SplashFxPool::Played* played = splashes.Find(wheel);
            const bool fresh = played == nullptr;
            if (fresh) {
                played = splashes.Spawn(wheel);
                if (!played) continue;
            } else {
                played->timer = 0.0f;
                if (played->fx && !played->fx->isPlaying()) played->fx->Play(true);
            }
            platform::ParticleSystem* fx = played->fx;
            if (!fx) continue;
            fx->transform()->SetPositionAndRotation(
                p, platform::Quaternion::LookRotation(platform::Vector3::back(), platform::Vector3::up()));
            if (fresh) fx->Play(true);
        }
    }
    splashes.Age(elapseSeconds, ExpireSeconds, true);
}

void MudSplashEffectHandler::Release() {
    splashes.Release();
}

}  // namespace game
