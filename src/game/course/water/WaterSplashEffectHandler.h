#pragma once

#include <optional>

#include "game/core/utility/SimpleObjectPool.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class CarCollisionGroup;
class CarEntity;

// The spray behind one car in the water, facing against its motion and as large as its speed, kept 3 s after the
// car has left the water.
class WaterSplashEffectHandler {
public:
    static constexpr float ExpireTime = 3.0f;

    WaterSplashEffectHandler(SimpleObjectPool<platform::ParticleSystem>* fxPool, float waterHeight);

    platform::ParticleSystem* WaterSplashFx() const { return waterSplashFx; }
    bool IsExpire() const { return expireTimer >= ExpireTime; }

    void UpdatePosition(const CarCollisionGroup& collisionGroup, float elapseSeconds);
    bool ExpireUpdate(float elapseSeconds);
    // The effect goes back to the pool at its original size.
    void Release();

private:
    [[maybe_unused]] CarEntity* carEntity = nullptr;  // never set; the group names the car
    platform::ParticleSystem* waterSplashFx = nullptr;
    SimpleObjectPool<platform::ParticleSystem>* fxPool = nullptr;
    float waterHeight = 0.0f;
    float expireTimer = 0.0f;
    bool isFxPlaying = false;
    std::optional<platform::Vector3> carPrevPosition;
    platform::Vector3 splashFXOriginScale{1.0f, 1.0f, 1.0f};
};

}  // namespace game
