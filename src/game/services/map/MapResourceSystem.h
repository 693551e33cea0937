#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/systems/SystemBase.h"
#include "game/core/utility/SimpleObjectPool.h"
#include "game/services/map/MapResourceSet.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tasks/Task.h"

namespace game {

// Dresses the course for the player's block of five levels: keeps that block's map resource set loaded (one at a
// time), applies its materials and pools the ground effects made from its templates.
class MapResourceSystem final : public SystemWithId<MapResourceSystem> {
public:
    static constexpr int kLevelsPerMapBlock = 5;

    // The index into the map set names that a level uses. Throws when there are no names.
    static int MapResourceIndexOfLevel(int level, int nameCount);

    // A game without map set names cannot dress any level: it fails at construction.
    void Construct();
    // Creates the effect pools.
    void OnEnable() override;
    // Unloads the current set.
    void OnDisable() override;

    // Makes the current level's set the loaded one (nothing when it already is).
    platform::Task<> LoadMapResourcesAsync();
    void UnloadCurrentResourceSet();

    // "" when no set is loaded.
    std::string CurrentMapName() const;
    std::string CurrentRaceName() const;
    std::shared_ptr<platform::Sprite> CurrentMapFlagSprite() const;
    const Setting::MapResourceSet* CurrentResourceSet() const { return currentResourceSet.get(); }
    int CurrentResourceSetIndex() const { return currentResourceSetIndex; }

    // One wheel dust per wheel and one nitrogen dust; null entries where the set has no template.
    void GetDustFxs(std::array<platform::ParticleSystem*, 4>& wheelDustFxs, platform::ParticleSystem*& nitrogenDustFx);
    void ReleaseDustFxs(const std::array<platform::ParticleSystem*, 4>& wheelDustFxs,
                        platform::ParticleSystem* nitrogenDustFx);
    platform::ParticleSystem* GetTouchGroundFx();
    // Makes touch-down effects until `count` wait in their pool (a level's load, so that landings make none).
    void PrefillTouchGroundFx(int count);
    void ReleaseTouchGroundFx(platform::ParticleSystem* fx);
    // Destroys every effect the pools made, idle or handed out, and empties them.
    void DisposeFxPools();

private:
    using FxPool = SimpleObjectPool<platform::ParticleSystem>;
    platform::ParticleSystem* CreateFx(
        const std::shared_ptr<platform::ObjectTemplate>& (Setting::MapResourceSet::*prefab)() const) const;

    std::shared_ptr<Setting::MapResourceSet> currentResourceSet;
    int currentResourceSetIndex = -1;
    std::unique_ptr<FxPool> touchGroundFxPool;
    std::unique_ptr<FxPool> wheelDustFxPool;
    std::unique_ptr<FxPool> nitrogenDustFxPool;
};

}  // namespace game
