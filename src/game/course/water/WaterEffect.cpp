/*
 * Finds which car colliders are in the water on each update and drives three effects from the
 * result: ripples, splashes and entry splashes. A box cast fills the collision groups, one per
 * car, which the three then read, so the cast must come first. Ripples and splashes have one
 * handler per car that borrows from a shared pool; cars no longer found age until their handler
 * expires. Pools are built on show and torn down on hide, after the handlers that point into them.
 */
#include "game/course/water/WaterEffect.h"

#include <cmath>

#include "game/core/entity/CarColliderInfo.h"
#include "game/course/road/CourseFx.h"
#include "game/course/water/Water.h"
#include "game/course/water/WaterEnterSplashEffectHandler.h"
#include "game/core/GameLayer.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

// Index of the car's entry, or -1.
template <class Handlers>
int IndexOf(const Handlers& handlers, const CarEntity* car) {
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i].first.Get() == car) return static_cast<int>(i);
    return -1;
}

}  // namespace

WaterEffect::WaterEffect() = default;
WaterEffect::~WaterEffect() = default;

void WaterEffect::Describe(platform::FieldSet<WaterEffect>& f) {
    f.Base<RoadElement>()
        .Field("boxCollider", &WaterEffect::boxCollider)
        .Field("waterWaveFxPrefab", &WaterEffect::waterWaveFxPrefab)
        .Field("waterSplashFxPrefab", &WaterEffect::waterSplashFxPrefab)
        .Field("waterEnterSplashFxPrefab", &WaterEffect::waterEnterSplashFxPrefab);
}

// Without a Water on the same object the element disables itself, and the empty owner makes show,
// update and hide return early too.
void WaterEffect::OnInit() {
    RoadElement::OnInit();
    owner = GetComponent<Water>();
    if (!owner) {
        SetEnabled(false);
        return;
    }
    // Room for the usual number of cars up front, so handlers can come and go during play without
    // the lists growing.
    waterRippleEffectHandlers.reserve(CarsInWater);
    waterSplashEffectHandlers.reserve(CarsInWater);
    expiredCars.reserve(CarsInWater);
}

// The pool's four callbacks make an effect, switch it on when taken, stop and switch it off when
// returned, and destroy it at the end. The first one captures this element, so the pool must not
// outlive it; OnHide drops it.
std::unique_ptr<WaterEffect::FxPool> WaterEffect::MakePool(const platform::ParticleSystem* fxPrefab, bool resetScale) {
    return std::make_unique<FxPool>(
        [this, fxPrefab, resetScale]() -> platform::ParticleSystem* {
            // A new effect is parented to this element and starts out inactive, as a returned one
            // would be.
            platform::ParticleSystem* fx = CourseFx::Instantiate(fxPrefab, cacheTransform, true);
            // Asked for by the ripple pool only; splashes keep the scale they were instantiated
            // with.
            if (fx && resetScale) fx->transform()->SetLocalScale(platform::Vector3::one());
            CourseFx::StopClearAndDeactivate(fx);
            return fx;
        },
        [](platform::ParticleSystem* fx) {
            if (fx) fx->gameObject()->SetActive(true);
        },
        [](platform::ParticleSystem* fx) { CourseFx::StopClearAndDeactivate(fx); },
        [](platform::ParticleSystem* fx) { CourseFx::Destroy(fx); });
}

void WaterEffect::OnShow() {
    RoadElement::OnShow();
    if (!owner) return;
    if (waterWaveFxPrefab) rippleFxPool = MakePool(waterWaveFxPrefab, true);
    if (waterSplashFxPrefab) waterSplashFxPool = MakePool(waterSplashFxPrefab, false);
    // One ripple and one splash per car in the water, made now rather than when a car first drives in.
    if (rippleFxPool) rippleFxPool->Prefill(CarsInWater);
    if (waterSplashFxPool) waterSplashFxPool->Prefill(CarsInWater);
    // Made even when the prefab is null, unlike the two pools above.
    waterEnterSplashEffectHandler =
        std::make_unique<WaterEnterSplashEffectHandler>(waterEnterSplashFxPrefab, cacheTransform);
    currentWaterCarCollisionGroups.Prepare(CarsInWater);
}

// The top face of the box in world space, or the element's own height when there is no box.
float WaterEffect::WaterHeight() const {
    return boxCollider ? boxCollider->GetBounds().max().y : cacheTransform->Position().y;
}

void WaterEffect::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    if (!owner) return;
    // Last update's groups go first. If the Water is disabled they stay empty, so every car counts
    // as gone and its effects run out rather than freeze.
    ClearCurrentCollisionGroups();
    if (owner->Enabled()) UpdateCollisionGroups();
    WaterRippleFxUpdate(elapseSeconds);
    WaterSplashFxUpdate(elapseSeconds);
    if (waterEnterSplashEffectHandler)
        waterEnterSplashEffectHandler->UpdateEnterSplashEffect(currentWaterCarCollisionGroups, WaterHeight(),
                                                               elapseSeconds);
}

void WaterEffect::UpdateCollisionGroups() {
    if (!boxCollider) return;
    const platform::Bounds bounds = boxCollider->GetBounds();
    // A thin slab is swept from just under the box to its top. For a box from y = -1 to 0 the
    // centre starts at -1.1 with half height 0.1, so the slab's upper face starts at -1, travels 1
    // and ends at 0.
    const platform::Vector3 origin(bounds.center.x, bounds.min().y - 0.1f, bounds.center.z);
    const platform::Vector3 halfExtents(bounds.extents.x, 0.1f, bounds.extents.z);
    // The hits land in a fixed buffer of ten that all water effects share, so they are valid only
    // until the next cast and are copied into the groups below.
    const int count = platform::Physics::BoxCastNonAlloc(
        origin, halfExtents, platform::Vector3::up(), cacheRaycastHits, cacheTransform->Rotation(), bounds.size().y,
        GameLayerMask::Car, platform::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        const platform::RaycastHit& hit = cacheRaycastHits[static_cast<std::size_t>(i)];
        // Only hits the slab had to travel to are kept; those at practically zero distance are
        // dropped.
        if (std::fabs(hit.distance) < 1e-5f || !hit.collider) continue;
        auto* info = hit.collider->gameObject()->GetComponent<CarColliderInfo>();
        if (!info || !info->Owner()) continue;
        CarCollisionGroup& group = currentWaterCarCollisionGroups.For(info->OwnerRef());
        // The two lists grow together: entry i of one belongs to entry i of the other, and the
        // entry splash relies on that to find where a collider was hit.
        group.carColliderInfos.push_back(info);
        group.raycastHits.push_back(hit);
    }
}

void WaterEffect::ClearCurrentCollisionGroups() {
    currentWaterCarCollisionGroups.ReleaseAll();
}

// First ages the ripples of cars that have left and removes the expired ones, then creates or
// moves a ripple for each car in the water. A car that returns before its ripple expires keeps the
// same handler.
void WaterEffect::WaterRippleFxUpdate(float elapseSeconds) {
    std::vector<CarEntity*>& expired = expiredCars;
    expired.clear();
    for (auto& [car, handler] : waterRippleEffectHandlers) {
        if (currentWaterCarCollisionGroups.Find(car)) continue;
        // Only noted here, because erasing inside this loop would invalidate its iterators.
        if (handler.ExpireUpdate(elapseSeconds)) expired.push_back(car);
    }
    for (CarEntity* car : expired) {
        // Looked up again for each car, since every erase shifts the entries behind it. The car
        // was taken from this same list, so the index is not -1.
        const int i = IndexOf(waterRippleEffectHandlers, car);
        // The handler gives its effect back before it is erased.
        waterRippleEffectHandlers[static_cast<std::size_t>(i)].second.Release();
        waterRippleEffectHandlers.erase(waterRippleEffectHandlers.begin() + i);
    }
    const float h = WaterHeight();
    for (const auto& [car, group] : currentWaterCarCollisionGroups.Entries()) {
        int i = IndexOf(waterRippleEffectHandlers, car);
        if (i < 0) {
            // Placed 0.01 above the water's top. The height is handed over only when the handler
            // is made, not on later updates.
            waterRippleEffectHandlers.emplace_back(car, WaterRippleEffectHandler(rippleFxPool.get(), h + 0.01f, car));
            i = static_cast<int>(waterRippleEffectHandlers.size()) - 1;
        }
        waterRippleEffectHandlers[static_cast<std::size_t>(i)].second.UpdateRipplePosition(*group);
    }
}

// Same two passes as for the ripples, on the splash handlers; the shared scratch list is free
// again by now. Here the handler's position update also takes the elapsed time.
void WaterEffect::WaterSplashFxUpdate(float elapseSeconds) {
    std::vector<CarEntity*>& expired = expiredCars;
    expired.clear();
    for (auto& [car, handler] : waterSplashEffectHandlers) {
        if (currentWaterCarCollisionGroups.Find(car)) continue;
        if (handler.ExpireUpdate(elapseSeconds)) expired.push_back(car);
    }
    for (CarEntity* car : expired) {
        const int i = IndexOf(waterSplashEffectHandlers, car);
        waterSplashEffectHandlers[static_cast<std::size_t>(i)].second.Release();
        waterSplashEffectHandlers.erase(waterSplashEffectHandlers.begin() + i);
    }
    const float h = WaterHeight();
    for (const auto& [car, group] : currentWaterCarCollisionGroups.Entries()) {
        int i = IndexOf(waterSplashEffectHandlers, car);
        if (i < 0) {
            waterSplashEffectHandlers.emplace_back(car, WaterSplashEffectHandler(waterSplashFxPool.get(), h + 0.01f));
            i = static_cast<int>(waterSplashEffectHandlers.size()) - 1;
        }
        waterSplashEffectHandlers[static_cast<std::size_t>(i)].second.UpdatePosition(*group, elapseSeconds);
    }
}

// Undoes OnShow. Handlers were given raw pointers to the pools, so they release their effects and
// are cleared before the pools are disposed of and reset.
void WaterEffect::OnHide() {
    RoadElement::OnHide();
    if (!owner) return;
    currentWaterCarCollisionGroups.Unprepare();
    for (auto& [car, handler] : waterRippleEffectHandlers)
        handler.Release();
    waterRippleEffectHandlers.clear();
    for (auto& [car, handler] : waterSplashEffectHandlers)
        handler.Release();
    waterSplashEffectHandlers.clear();
    if (rippleFxPool) rippleFxPool->Dispose();
    rippleFxPool.reset();
    if (waterSplashFxPool) waterSplashFxPool->Dispose();
    waterSplashFxPool.reset();
    if (waterEnterSplashEffectHandler) waterEnterSplashEffectHandler->Release();
    waterEnterSplashEffectHandler.reset();
}

}  // namespace game
