/*
 * Chooses a map resource set from the player's level, loads it asynchronously and dresses the
 * shared materials with it. The effect pools made in OnEnable build their instances through
 * CreateFx, which reads whichever set is loaded at that moment, so a set should be loaded before
 * effects are requested. Effects stay in their pools across a change of set until DisposeFxPools
 * is called. The name and flag getters return empty values while no set is loaded.
 */
#include "game/services/map/MapResourceSystem.h"

#include <stdexcept>

#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/MapSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace game {

namespace {

const std::vector<std::string>& MapResourceNames() {
    // A static empty list, because the function returns a reference that must outlive the call.
    static const std::vector<std::string> none;
    const Setting::MapSetting* setting = Utility::SettingUtility::MapSetting();
    return setting ? setting->MapResourceNames() : none;
}

void StopEmittingAndClear(platform::ParticleSystem* fx) {
    if (fx) fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Destroys the whole GameObject that carries the particle system, not just the component.
void DestroyFx(platform::ParticleSystem* fx) {
    if (fx && fx->IsAlive()) platform::Object::Destroy(fx->gameObject());
}

}  // namespace

// Blocks repeat once the names run out. With three names, level 7 gives 6 / 5 = block 1 and index
// 1, while level 16 gives block 3 and wraps to index 0.
int MapResourceSystem::MapResourceIndexOfLevel(int level, int nameCount) {
    if (nameCount <= 0)
        throw std::runtime_error(
            "Setting/MapSetting.asset: mapResourceNames is empty; every level needs a map resource set name");
    int block = (level - 1) / kLevelsPerMapBlock;
    // Integer division rounds toward zero, so level 0 would land in block 0: -1 / 5 is 0 with
    // remainder -1. The step down makes it block -1.
    if ((level - 1) % kLevelsPerMapBlock < 0) --block;  // floor below level 1
    // The remainder of a negative block is negative, so the count is added before the second
    // modulo: block -1 of three names gives index 2.
    return ((block % nameCount) + nameCount) % nameCount;
}

void MapResourceSystem::Construct() {
    // The result is dropped; the call is made for its exception when there are no names.
    MapResourceIndexOfLevel(1, static_cast<int>(MapResourceNames().size()));  // fails now rather than at a load
}

void MapResourceSystem::OnEnable() {
    // Each pool gets a getter rather than a template, because the set may be loaded later or
    // replaced.
    touchGroundFxPool =
        std::make_unique<FxPool>([this] { return CreateFx(&Setting::MapResourceSet::TouchGroundFxPrefab); }, nullptr,
                                 StopEmittingAndClear, DestroyFx);
    wheelDustFxPool = std::make_unique<FxPool>([this] { return CreateFx(&Setting::MapResourceSet::WheelDustFxPrefab); },
                                               StopEmittingAndClear, StopEmittingAndClear, DestroyFx);
    nitrogenDustFxPool =
        std::make_unique<FxPool>([this] { return CreateFx(&Setting::MapResourceSet::NitrogenFxPrefab); },
                                 StopEmittingAndClear, StopEmittingAndClear, DestroyFx);
}

void MapResourceSystem::OnDisable() {
    SystemBase::OnDisable();
    UnloadCurrentResourceSet();
}

platform::Task<> MapResourceSystem::LoadMapResourcesAsync() {
    auto self = SharedThis(this);  // the load may outlive the registry's hold on the system
    const std::vector<std::string>& names = MapResourceNames();
    const GameDataSystem* data = GameDataSystem::Get();
    // Without game data the load falls back to level 1.
    const int index = MapResourceIndexOfLevel(data ? data->Level() : 1, static_cast<int>(names.size()));
    if (index == currentResourceSetIndex) co_return;
    // Claimed before the await, so a second call for the same block during the load returns at
    // once instead of starting another.
    currentResourceSetIndex = index;
    // The old set goes before the new one is requested, which keeps two from being held together;
    // until the load ends the getters return empty values.
    UnloadCurrentResourceSet();
    std::shared_ptr<Setting::MapResourceSet> set;
    try {
        set = co_await ResourceUtility::LoadAssetAsync<Setting::MapResourceSet>(
            "Setting/MapResourceSets/" + names[static_cast<std::size_t>(index)] + ".asset");
    } catch (...) {
        // Forget the index, so the next load of this block tries again instead of reporting a set it never got.
        if (currentResourceSetIndex == index) currentResourceSetIndex = -1;
        throw;
    }
    currentResourceSet = std::move(set);
    currentResourceSet->ApplyMaterialConfigs();
}

void MapResourceSystem::UnloadCurrentResourceSet() {
    if (!currentResourceSet) return;
    // The asset is handed back while the pointer still refers to it; the reset then drops this
    // system's own share.
    ResourceUtility::UnLoadAsset(currentResourceSet);
    currentResourceSet.reset();
}

std::string MapResourceSystem::CurrentMapName() const {
    return currentResourceSet ? currentResourceSet->MapName() : std::string();
}

std::string MapResourceSystem::CurrentRaceName() const {
    return currentResourceSet ? currentResourceSet->RaceName() : std::string();
}

std::shared_ptr<platform::Sprite> MapResourceSystem::CurrentMapFlagSprite() const {
    return currentResourceSet ? currentResourceSet->FlagSprite() : nullptr;
}

// The getter comes as a member pointer, so one function serves all three kinds of effect. Null
// means no set is loaded or the set has no such template.
platform::ParticleSystem* MapResourceSystem::CreateFx(
    const std::shared_ptr<platform::ObjectTemplate>& (Setting::MapResourceSet::*prefab)() const) const {
    if (!currentResourceSet) return nullptr;
    const std::shared_ptr<platform::ObjectTemplate>& fxTemplate = ((*currentResourceSet).*prefab)();
    if (!fxTemplate) return nullptr;
    // In the first scene: race and garage scene unloads must not destroy pooled effects behind the pools' back.
    platform::World* world = platform::World::Current();
    platform::GameObject* instance = fxTemplate->InstantiateInScene(world ? world->FirstScene() : nullptr);
    auto* fx = instance->GetComponent<platform::ParticleSystem>();
    if (!fx) {
        // Nobody else holds the new instance, so it is destroyed before the throw or it would stay
        // in the scene.
        platform::Object::Destroy(instance);
        throw std::runtime_error(fxTemplate->AssetPath() + ": an effect template needs a ParticleSystem on its root");
    }
    fx->ReserveParticles();  // pooled effects play mid-race
    return fx;
}

void MapResourceSystem::GetDustFxs(std::array<platform::ParticleSystem*, 4>& wheelDustFxs,
                                   platform::ParticleSystem*& nitrogenDustFx) {
    // Old contents are overwritten, not released, so effects still held in the array must go
    // through ReleaseDustFxs first.
    wheelDustFxs = {};
    for (auto& fx : wheelDustFxs)
        fx = wheelDustFxPool ? wheelDustFxPool->Spawn() : nullptr;
    nitrogenDustFx = nitrogenDustFxPool ? nitrogenDustFxPool->Spawn() : nullptr;
}

void MapResourceSystem::ReleaseDustFxs(const std::array<platform::ParticleSystem*, 4>& wheelDustFxs,
                                       platform::ParticleSystem* nitrogenDustFx) {
    if (wheelDustFxPool)
        for (platform::ParticleSystem* fx : wheelDustFxs)
            wheelDustFxPool->Release(fx);
    if (nitrogenDustFxPool) nitrogenDustFxPool->Release(nitrogenDustFx);
}

platform::ParticleSystem* MapResourceSystem::GetTouchGroundFx() {
    // Null until OnEnable has made the pool.
    return touchGroundFxPool ? touchGroundFxPool->Spawn() : nullptr;
}

void MapResourceSystem::PrefillTouchGroundFx(int count) {
    if (touchGroundFxPool) touchGroundFxPool->Prefill(count);
}

void MapResourceSystem::ReleaseTouchGroundFx(platform::ParticleSystem* fx) {
    if (touchGroundFxPool) touchGroundFxPool->Release(fx);
}

void MapResourceSystem::DisposeFxPools() {
    for (FxPool* pool : {touchGroundFxPool.get(), wheelDustFxPool.get(), nitrogenDustFxPool.get()})
        if (pool) pool->Dispose();
}

}  // namespace game
