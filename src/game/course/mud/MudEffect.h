#pragma once

#include <array>
#include <memory>

#include "game/course/mud/CarCollisionGroup.h"
#include "game/course/road/RoadElement.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class Collider;
class ParticleSystem;
}  // namespace platform

namespace game {

class Mud;
class MudSplashEffectHandler;

// Finds the wheels in the mud each frame (a cast up through the mud volume) and splashes mud from them.
class MudEffect final : public RoadElement {
public:
    MudEffect();
    ~MudEffect() override;

    Mud* Owner() const { return owner; }
    const platform::ParticleSystem* MudSplashFxPrefab() const { return mudSplashFxPrefab; }
    const CarCollisionGroups& CurrentCarCollisionGroups() const { return currentCarCollisionGroups; }
    const MudSplashEffectHandler* SplashEffectHandler() const { return mudSplashEffectHandler.get(); }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate(float elapseSeconds) override;
    void UpdateCollisionGroups();
    void ClearCurrentCollisionGroups();

    static void Describe(platform::FieldSet<MudEffect>& f);

private:
    // Cars whose groups the element keeps ready (the most a race has).
    static constexpr int CarsInMud = 8;
    Mud* owner = nullptr;
    platform::ParticleSystem* mudSplashFxPrefab = nullptr;
    platform::Collider* mudCollider = nullptr;
    static inline std::array<platform::RaycastHit, 10> cacheRaycastHits{};
    CarCollisionGroups currentCarCollisionGroups;
    std::unique_ptr<MudSplashEffectHandler> mudSplashEffectHandler;
};

}  // namespace game
