#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/utility/SimpleObjectPool.h"
#include "game/course/mud/CarCollisionGroup.h"
#include "game/course/road/RoadElement.h"
#include "game/course/water/WaterRippleEffectHandler.h"
#include "game/course/water/WaterSplashEffectHandler.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class BoxCollider;
class ParticleSystem;
}  // namespace platform

namespace game {

class CarEntity;
class Water;
class WaterEnterSplashEffectHandler;

// Finds the cars in the water each frame (a cast up through the water volume) and draws a ripple and a spray
// around each, and a splash where each of their colliders enters. Without its Water (on the same object) it
// stays disabled and does nothing.
class WaterEffect final : public RoadElement {
public:
    WaterEffect();
    ~WaterEffect() override;

    Water* Owner() const { return owner.Get(); }
    const CarCollisionGroups& CurrentWaterCarCollisionGroups() const { return currentWaterCarCollisionGroups; }
    using CarRef = platform::ObjectRef<CarEntity>;
    const std::vector<std::pair<CarRef, WaterRippleEffectHandler>>& RippleEffectHandlers() const {
        return waterRippleEffectHandlers;
    }
    const std::vector<std::pair<CarRef, WaterSplashEffectHandler>>& SplashEffectHandlers() const {
        return waterSplashEffectHandlers;
    }
    const WaterEnterSplashEffectHandler* EnterSplashEffectHandler() const {
        return waterEnterSplashEffectHandler.get();
    }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate(float elapseSeconds) override;
    void UpdateCollisionGroups();
    void ClearCurrentCollisionGroups();
    void WaterRippleFxUpdate(float elapseSeconds);
    void WaterSplashFxUpdate(float elapseSeconds);

    static void Describe(platform::FieldSet<WaterEffect>& f);

private:
    using FxPool = SimpleObjectPool<platform::ParticleSystem>;
    // Cars whose ripple and splash the element keeps ready (the most a race has).
    static constexpr int CarsInWater = 8;
    float WaterHeight() const;
    std::unique_ptr<FxPool> MakePool(const platform::ParticleSystem* fxPrefab, bool resetScale);

    platform::ObjectRef<Water> owner;
    platform::BoxCollider* boxCollider = nullptr;
    platform::ParticleSystem* waterWaveFxPrefab = nullptr;
    std::unique_ptr<FxPool> rippleFxPool;
    platform::ParticleSystem* waterSplashFxPrefab = nullptr;
    std::unique_ptr<FxPool> waterSplashFxPool;
    platform::ParticleSystem* waterEnterSplashFxPrefab = nullptr;
    static inline std::array<platform::RaycastHit, 10> cacheRaycastHits{};
    CarCollisionGroups currentWaterCarCollisionGroups;
    std::vector<std::pair<CarRef, WaterRippleEffectHandler>> waterRippleEffectHandlers;
    std::vector<std::pair<CarRef, WaterSplashEffectHandler>> waterSplashEffectHandlers;
    // Scratch list of one update (kept to spare the allocation).
    std::vector<CarEntity*> expiredCars;
    std::unique_ptr<WaterEnterSplashEffectHandler> waterEnterSplashEffectHandler;
};

}  // namespace game
