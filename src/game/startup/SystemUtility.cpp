/*
 * Carries out the start-up steps that the launch and game procedures call. The asynchronous steps
 * build on each other: resources must be ready before tables load, and the entity groups, UI
 * groups and systems must exist before the first forms open. Framework components are fetched as
 * pointers, and where one is absent the work that needs it is skipped. Physics settings take a
 * separate path, straight through the asset store.
 */
#include "game/startup/SystemUtility.h"

#include "game/core/utility/EntityUtility.h"

#include <clocale>
#include <filesystem>
#include <locale>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/core/systems/CoroutineSystem.h"
#include "game/core/systems/EntitySystem.h"
#include "game/core/systems/SceneSystem.h"
#include "game/core/utility/AssetPathUtility.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/course/cameras/CameraManager.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/TableCheck.h"
#include "game/data/tables/TableLoader.h"
#include "game/services/ServiceStartup.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/debug/DebugConsoleSystem.h"
#include "game/services/map/MapResourceSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/UISystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "game/ui/forms/WaitingForm.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioListener.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/physics/Physics.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

namespace game {

namespace {
constexpr const char* kPhysicsSettingsPath = "ProjectSettings/Physics.json";
}  // namespace

void SystemUtility::LoadProjectSettings() {
    // An empty result means that the file was not found under the roots. The error then lists
    // them, so a wrong asset directory shows in the message: roots /a and /b give "(/a, /b)", and
    // no roots at all give "()".
    const std::optional<std::filesystem::path> file = platform::AssetStore::TryResolve(kPhysicsSettingsPath);
    if (!file) {
        std::string roots;
        for (const platform::AssetRoot& root : platform::AssetStore::Roots())
            roots += (roots.empty() ? "" : ", ") + root.dir.string();
        throw std::runtime_error(std::string("physics settings ") + kPhysicsSettingsPath +
                                 " not found under the asset roots (" + roots + ")");
    }
    // The loader's errors name the file already.
    platform::Physics::LoadSettings(file->string());
}

void SystemUtility::PrepareRuntime() {
    // The classic locale keeps the decimal point a dot, so one half is written 0.5 and not 0,5
    // whatever the device's language. C++ streams take the global locale when they are constructed
    // and earlier ones keep theirs, which is why this belongs at the very start of the launch
    // chain.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    platform::Physics::SetAutoSyncTransforms(true);
}

platform::Task<> SystemUtility::InitResourceAsync() {
    auto* base = Framework::BaseComponent();
    // In editor resource mode the step ends here and InitResources is not called.
    if (base && base->EditorResourceMode()) co_return;
    auto* resources = Framework::ResourceComponent();
    if (!resources) co_return;
    // The callback and this coroutine share ownership of the flag, so the callback can still write
    // to it if the coroutine is gone by then. If the callback already runs inside InitResources,
    // the loop below is not entered.
    auto done = std::make_shared<bool>(false);
    resources->InitResources([done] { *done = true; });
    while (!*done)
        co_await platform::Yield();
}

platform::Task<> SystemUtility::LoadTables() {
    // One after another, each unloaded as soon as its parser has returned.
    for (const auto& entry : Table::TableLoader::LoadOrder()) {
        auto asset =
            co_await ResourceUtility::LoadAssetAsync<platform::TextAsset>(Table::TableLoader::AssetPath(entry.key));
        // The parser must not keep pointers into these bytes, because the asset is given back
        // right after it returns.
        entry.parse(asset->Bytes());
        ResourceUtility::UnLoadAsset(asset);
    }
    // A damaged table fails the launch here, not the race that reaches the bad row.
    CheckTables();
}

void SystemUtility::CheckTables() {
    // The check asks about entity templates through this callback, which turns the path written in
    // a table into an asset path and looks that up in the store. It compares tables with each
    // other, so it must run after the last one is parsed.
    Table::TableCheck::Require([](const std::string& entityPath) {
        return platform::AssetStore::Exists(AssetPathUtility::GetEntityAssetPath(entityPath));
    });
}

platform::Task<> SystemUtility::InitFundamentalSystemsAsync() {
    if (auto* entities = Framework::EntityComponent()) {
        struct Group {
            const char* name;
            int capacity;
        };
        // The groups differ in name and capacity alone; the other arguments of AddEntityGroup are
        // the same for all of them. An entity shown in a group relies on that group having been
        // added here.
        const Group groups[] = {{EntityGroupName::System, 100},
                                {EntityGroupName::Car, 5},
                                {EntityGroupName::GarageCar, 2},
                                {EntityGroupName::RoadSegment, 100},
                                {EntityGroupName::Wheel, 20}};
        for (const Group& g : groups)
            entities->AddEntityGroup(g.name, 10.0f, g.capacity, 60.0f, 0);
    }
    // Makes ten groups named "1" to "10", each with its name as its depth. The depths in UIConfig
    // stay within this range; a form placed at 11 there would have no group from this loop.
    if (auto* ui = Framework::UiComponent())
        for (int depth = 1; depth <= 10; ++depth)
            ui->AddUIGroup(std::to_string(depth), depth);
    // Settings and the initial sounds are awaited before the first Create, so the systems below
    // start with both loaded.
    co_await Utility::SettingUtility::LoadSettingsAsync();
    co_await SoundUtility::InitialLoadAsync();
    SystemBase::Create<SceneSystem>();
    SystemBase::Create<EntitySystem>();
    SystemBase::Create<UISystem>();
    SystemBase::Create<GameDataSystem>();
    SystemBase::Create<CoroutineSystem>();
    SystemBase::Create<ReportEventSystem>();
    SystemBase::Create<AdvertisementSystem>();
    WireAdvertisementPause();
    SystemBase::Create<DebugConsoleSystem>();
    SystemBase::Create<SoundSystem>();
}

void SystemUtility::WireAdvertisementPause() {
    // On the iPhone an ad takes the screen and the sound: the race camera stops drawing and the listener goes
    // quiet until it ends.
    AdvertisementSystem::pauseCamerasAndSoundHook = [] {
        // Both hooks look up the camera manager when they run instead of capturing it: they are
        // wired during launch, before the race procedure starts, and an ad may also come when no
        // manager exists.
        if (CameraManager* cameras = CameraManager::Current()) cameras->EnableCameraRendering(false);
        platform::AudioListener::SetVolume(0.0f);
    };
    AdvertisementSystem::resumeCamerasAndSoundHook = [] {
        if (CameraManager* cameras = CameraManager::Current()) cameras->EnableCameraRendering(true);
        const GameDataSystem* data = GameDataSystem::Get();
        // Sound returns only if the game data exists and has audio switched on. Otherwise the
        // volume stays at 0, so a player who turned the sound off does not hear it after an ad.
        if (data && data->IsAudioEnabled()) platform::AudioListener::SetVolume(1.0f);
    };
}

platform::Task<> SystemUtility::LoadFundamentalUIResource() {
    // The two forms open side by side, and the step goes on when both are done. UIConfig puts them
    // at depths 10 and 9, so those groups must have been added already.
    co_await platform::WhenAll(UIUtility::OpenFormAsync(BlackForm::UniqueId()),
                               UIUtility::OpenFormAsync(WaitingForm::UniqueId()));
    co_await UIUtility::LoadGrayMaterialAsync();
}

platform::Task<> SystemUtility::InitOutsideServicesAsync() {
    co_await ServiceStartup::InitOutsideServicesAsync();
}

void SystemUtility::CreateGameServices() {
    SystemBase::Create<MapResourceSystem>();
    // Set before the system is created, so the condition holds from its first measurement. A
    // loading form that is still opening counts as well as one that is open.
    QualitySystem::SetMeasuringPausedWhile([] { return UIUtility::IsFormOpenedOrOpening(LoadingForm::UniqueId()); });
    SystemBase::Create<QualitySystem>();  // applies the saved quality level at once
    // Needs the System entity group that InitFundamentalSystemsAsync added.
    EntityUtility::ShowEntity("System/UIFlowLightMaterialUpdater", EntityGroupName::System, nullptr);
    if (auto* report = ReportEventSystem::Get()) report->ReportGameLaunch();
}

}  // namespace game
