/*
 * Lends pooled splash effects to car colliders and takes them back after a set life. Spawn adds an
 * entry to the played list, Find looks one up by collider, and Age advances the timers and
 * releases entries that are due. Prefill can make copies ahead of time, and Release gives
 * everything back and disposes the pool.
 */
#include "game/course/road/SplashFxPool.h"

#include "game/course/road/CourseFx.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

SplashFxPool::SplashFxPool(const platform::ParticleSystem* prefab, platform::Transform* parent)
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
    played.reserve(32);
}

void SplashFxPool::Prefill(int count) {
    if (count > 0 && played.capacity() < static_cast<std::size_t>(count)) played.reserve(static_cast<std::size_t>(count));
    fxPool.Prefill(count);
}

SplashFxPool::Played* SplashFxPool::Spawn(const CarColliderInfo* collider) {
    platform::ParticleSystem* fx = fxPool.Spawn();
    if (!fx) return nullptr;
    played.push_back({collider, fx, 0.0f});
    // Points into the list, so it holds only until the list grows past its capacity or an entry is
    // erased.
    return &played.back();
}

SplashFxPool::Played* SplashFxPool::Find(const CarColliderInfo* collider) {
    for (Played& p : played)
        if (p.collider == collider) return &p;
    return nullptr;
}

void SplashFxPool::Age(float elapseSeconds, float lifeSeconds, bool stopWhenNotSeen) {
    // Walks backwards, so erasing an entry shifts only those already visited.
    for (std::size_t i = played.size(); i-- > 0;) {
        Played& p = played[i];
        platform::ParticleSystem* fx = p.fx;
        // A timer of 0 marks an entry spawned, or set back through its pointer, since the last
        // call; it keeps emitting.
        if (stopWhenNotSeen && p.timer > 0.0f && fx && fx->isPlaying()) fx->Stop(true);
        p.timer += elapseSeconds;
        // With a life of 1 s and steps of 0.25 s, the fourth call releases it.
        if (p.timer < lifeSeconds) continue;
        fxPool.Release(fx);
        played.erase(played.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SplashFxPool::Release() {
    // Effects still playing go back before the pool is disposed.
    for (const Played& p : played)
        fxPool.Release(p.fx);
    played.clear();
    fxPool.Dispose();
}

}  // namespace game
