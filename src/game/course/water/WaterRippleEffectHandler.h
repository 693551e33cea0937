#pragma once

#include "game/core/utility/SimpleObjectPool.h"
#include "platform/engine/Object.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class CarCollisionGroup;
class CarEntity;

// The ripple ring that follows one car on the water surface, kept 3 s after the car has left the water.
class WaterRippleEffectHandler {
public:
    static constexpr float ExpireTime = 3.0f;

    WaterRippleEffectHandler(SimpleObjectPool<platform::ParticleSystem>* fxPool, float waterHeight,
                             platform::ObjectRef<CarEntity> car);

    CarEntity* OwnerCar() const { return ownerCar.Get(); }
    platform::ParticleSystem* RippleFx() const { return rippleFx; }
    bool IsExpire() const { return expireTimer >= ExpireTime; }

    // On the surface under the car's colliders in the water.
    void UpdateRipplePosition(const CarCollisionGroup& collisionGroup);
    // Counts the time since the car left; true once expired.
    bool ExpireUpdate(float elapseSeconds);
    void Release();

private:
    platform::ObjectRef<CarEntity> ownerCar;
    platform::ParticleSystem* rippleFx = nullptr;
    SimpleObjectPool<platform::ParticleSystem>* fxPool = nullptr;
    float waterHeight = 0.0f;
    float expireTimer = 0.0f;
    bool isFxPlaying = false;
};

}  // namespace game
