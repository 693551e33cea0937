/*
 * Keeps one pooled ripple effect on the water surface for a single car. UpdateRipplePosition
 * places it from the group's ray hits and zeroes the expiry timer, while ExpireUpdate stops it and
 * counts that timer up to ExpireTime. Release hands the effect back to the pool, after which the
 * other methods find no effect to move.
 */
#include "game/course/water/WaterRippleEffectHandler.h"

#include <utility>

#include "game/course/mud/CarCollisionGroup.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

WaterRippleEffectHandler::WaterRippleEffectHandler(SimpleObjectPool<platform::ParticleSystem>* pool, float height,
                                                   platform::ObjectRef<CarEntity> car)
    : ownerCar(std::move(car)), rippleFx(pool ? pool->Spawn() : nullptr), fxPool(pool), waterHeight(height + 0.1f) {}

void WaterRippleEffectHandler::UpdateRipplePosition(const CarCollisionGroup& collisionGroup) {
    if (collisionGroup.raycastHits.empty()) return;
    platform::Vector3 p = collisionGroup.raycastHits.front().point;
    // Each further hit is averaged with the running point, so later hits weigh more: x of 0, 4 and
    // 8 gives 2, then 5.
    for (std::size_t i = 1; i < collisionGroup.raycastHits.size(); ++i) {
        p.x = (p.x + collisionGroup.raycastHits[i].point.x) * 0.5f;
        p.z = (p.z + collisionGroup.raycastHits[i].point.z) * 0.5f;
    }
    p.y = waterHeight;
    expireTimer = 0.0f;
    if (!rippleFx) return;
    rippleFx->transform()->SetPosition(p);
    if (!rippleFx->isPlaying()) rippleFx->Play(true);
    isFxPlaying = true;
}

bool WaterRippleEffectHandler::ExpireUpdate(float elapseSeconds) {
    if (isFxPlaying) {
        if (rippleFx) rippleFx->Stop(true);
        isFxPlaying = false;
    }
    expireTimer += elapseSeconds;
    return IsExpire();
}

void WaterRippleEffectHandler::Release() {
    if (fxPool) fxPool->Release(rippleFx);
    rippleFx = nullptr;
}

}  // namespace game
