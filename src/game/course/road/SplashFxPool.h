#pragma once

#include <vector>

#include "game/core/utility/SimpleObjectPool.h"
#include "platform/engine/Object.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

class CarColliderInfo;

// Splashes of one template under one parent, each played for a car collider and timed until it goes back to the
// pool: the mud's splash under each sunk wheel and the water's splash where a collider enters.
class SplashFxPool {
public:
    struct Played {
        const CarColliderInfo* collider = nullptr;
        platform::ObjectRef<platform::ParticleSystem> fx;
        float timer = 0.0f;  // seconds since it was last played
    };

    SplashFxPool(const platform::ParticleSystem* fxPrefab, platform::Transform* fxParent);
    SplashFxPool(const SplashFxPool&) = delete;
    SplashFxPool& operator=(const SplashFxPool&) = delete;

    // A splash from the pool for the collider, not yet playing; null (and nothing kept) without a template.
    Played* Spawn(const CarColliderInfo* collider);
    // The splash played for the collider, if any.
    Played* Find(const CarColliderInfo* collider);
    // Ages every splash by `elapseSeconds`; those that reach `lifeSeconds` go back to the pool. With
    // `stopWhenNotSeen`, a splash whose timer has started (its collider was not played again) stops emitting.
    void Age(float elapseSeconds, float lifeSeconds, bool stopWhenNotSeen);
    // Makes `count` splashes ahead and room to play them, so a race never allocates for them.
    void Prefill(int count);
    // Every splash back, then the pool and its splashes destroyed.
    void Release();

    const std::vector<Played>& PlayedFxs() const { return played; }

private:
    const platform::ParticleSystem* fxPrefab = nullptr;
    platform::Transform* fxParent = nullptr;
    SimpleObjectPool<platform::ParticleSystem> fxPool;
    std::vector<Played> played;
};

}  // namespace game
