/*
 * Drives one pooled spray effect from a car's motion. UpdatePosition puts it at the car, turns it
 * against the movement since the last update and scales it by speed, so it depends on the position
 * kept from the call before. ExpireUpdate forgets that position, stops the effect and counts up to
 * ExpireTime; Release returns the effect to the pool.
 */
#include "game/course/water/WaterSplashEffectHandler.h"

#include <algorithm>

#include "game/core/entity/ICarCourseControl.h"
#include "game/course/mud/CarCollisionGroup.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

WaterSplashEffectHandler::WaterSplashEffectHandler(SimpleObjectPool<platform::ParticleSystem>* pool, float height)
    : waterSplashFx(pool ? pool->Spawn() : nullptr), fxPool(pool), waterHeight(height + 1.0f) {
    if (waterSplashFx) splashFXOriginScale = waterSplashFx->transform()->LocalScale();
}

void WaterSplashEffectHandler::UpdatePosition(const CarCollisionGroup& collisionGroup, float elapseSeconds) {
    const CarEntity* car = collisionGroup.carEntity;
    const ICarCourseControl* control = ICarCourseControl::Current();
    if (!car || !waterSplashFx || !control) return;
    const platform::Vector3 carPosition = control->CarTransform(car)->Position();
    platform::Transform* t = waterSplashFx->transform();
    t->SetPosition({carPosition.x, waterHeight, carPosition.z});
    if (!waterSplashFx->isPlaying()) waterSplashFx->Play(true);
    isFxPlaying = true;
    expireTimer = 0.0f;
    // Nothing moves while the game is paused: keep the size (0 / 0 otherwise).
    if (elapseSeconds <= 0.0f) return;
    float factor = 1.0f;
    // Without an earlier position there is no speed to measure, so the first update after entering
    // the water keeps factor 1 and the old rotation.
    if (carPrevPosition) {
        const platform::Vector3 d = carPosition - *carPrevPosition;
        platform::Vector3 facing(-d.x, 0.0f, -d.z);
        // A car that moved only vertically, or not at all, gives no direction to look along.
        if (facing.SqrMagnitude() <= 0.0f) facing = platform::Vector3::back();
        t->SetRotation(platform::Quaternion::LookRotation(facing, platform::Vector3::up()));
        const auto* common = Utility::SettingUtility::CarCommonPropertySetting();
        const float fullSpeed = common ? common->MAXScaleWaterSplashSpeed() : 5.0f;
        // With a full speed of 5, moving 0.05 in 0.02 s is a speed of 2.5 and gives factor 0.5.
        // The lower bound keeps a tenth of the size for a standing car.
        factor = fullSpeed > 0.0f ? std::clamp(d.Magnitude() / elapseSeconds / fullSpeed, 0.1f, 1.0f) : 1.0f;
    }
    t->SetLocalScale(splashFXOriginScale * factor);
    carPrevPosition = carPosition;
}

bool WaterSplashEffectHandler::ExpireUpdate(float elapseSeconds) {
    // Otherwise the next entry would measure its speed across the whole time spent out of the
    // water.
    carPrevPosition.reset();
    if (isFxPlaying) {
        if (waterSplashFx) waterSplashFx->Stop(true);
        isFxPlaying = false;
    }
    expireTimer += elapseSeconds;
    return IsExpire();
}

void WaterSplashEffectHandler::Release() {
    if (waterSplashFx) waterSplashFx->transform()->SetLocalScale(splashFXOriginScale);
    if (fxPool) fxPool->Release(waterSplashFx);
    waterSplashFx = nullptr;
}

}  // namespace game
