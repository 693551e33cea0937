/*
 * Runs the race procedure: it builds a level, tears it down, and rebuilds it for a restart or the
 * next level. Systems are created in two scopes, one ended by ClearLevel with the level and one
 * kept until this system is disabled. A build goes from roads to cars to road lists to progress
 * tracking, since each step uses the one before. The black mask covers the swaps, and
 * RaceStartHandleSystem is created last, once the level's forms are up.
 */
#include "game/race/RaceMainSystem.h"

#include <cstdint>

#include "game/car/CarEntity.h"
#include "game/car/effects/CarDustFx.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/core/events/OnFormClosedEventArgs.h"
#include "game/core/systems/SystemScope.h"
#include "game/core/utility/Log.h"
#include "game/course/cameras/CameraManager.h"
#include "game/course/water/WaterReflectionSystem.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/RaceSceneSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/map/MapResourceSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/AppScoreForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/forms/VipRewardForm.h"
#include "game/ui/tutorial/FirstLevelHintSystem.h"
#include "game/ui/tutorial/PurchaseNewCarOrNewPartGuideSystem.h"
#include "game/ui/tutorial/SecondLevelHintSystem.h"
#include "game/ui/tutorial/UpgradeEngineGuideSystem.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/render/Camera.h"
#include "platform/render/LightProbes.h"
#include "platform/tasks/Waits.h"

namespace game {

namespace {

// Wall-clock milliseconds since `start` (seconds since start-up).
std::int64_t MillisecondsSince(double start) {
    // The fraction is cut off, not rounded: 1.2345 seconds give 1234.
    return static_cast<std::int64_t>((platform::Time::RealtimeSinceStartup() - start) * 1000.0);
}

// An empty culling mask draws no layer while the camera itself stays in place. The load flows turn
// the picture on again with EnableCameraRendering.
void StopRendering(CameraManager* cameras) {
    if (cameras && cameras->Camera()) cameras->Camera()->cullingMask = 0;
}

template <class T, class... Args>
std::shared_ptr<T> CreateFor(SystemLifetime lifetime, Args&&... args) {
    return SystemScope::Create<T>(lifetime, std::forward<Args>(args)...);
}

std::vector<CarEntity*> PlainCars(const std::vector<platform::ObjectRef<CarEntity>>& cars) {
    return {cars.begin(), cars.end()};
}

// What belongs to one level goes in kLevel, which ClearLevel ends; what must outlast a reload goes
// in kRace, which is ended in OnDisable.
constexpr SystemLifetime kLevel = SystemLifetime::Level;
constexpr SystemLifetime kRace = SystemLifetime::RaceProcedure;

// Hears the daily reward form close.
struct FormClosedFlag {
    int formType = 0;
    bool closed = false;
    void OnFormClosed(void*, const platform::GameEventArgs& e) {
        // Forms of other types close during the wait too, so only the awaited type sets the flag.
        if (static_cast<const OnFormClosedEventArgs&>(e).closedFormType == formType) closed = true;
    }
};

}  // namespace

void RaceMainSystem::OnEnable() {
    SystemWithId::OnEnable();
    // The load runs on by itself; OnEnable does not wait for the level.
    FirstLoadAsync().Forget();
    CreateFor<WaterReflectionSystem>(kRace);
}

platform::Task<> RaceMainSystem::FirstLoadAsync() {
    auto self = SharedThis(this);
    const double start = platform::Time::RealtimeSinceStartup();
    LoadingForm* loading = co_await UIUtility::OpenFormAsync<LoadingForm>(LoadingForm::UniqueId());
    auto progressTo = [loading](int p, float duration) {
        // The loading form may have failed to open, and the load goes on without a progress bar.
        if (loading) loading->UpdateProgress(p, duration);
    };
    progressTo(0, 0.0f);
    UIUtility::HideBlackMask(0.3f);
    // Must come before the cars, because TryLoadAiCarsAtStart leaves out the opponents when it
    // finds the watch system.
    TimeAttackRaceWatchSystem::CheckIsTimeAttackLevel();
    co_await MapResourceSystem::Get()->LoadMapResourcesAsync();
    co_await CreateFor<RaceSceneSystem>(kRace)->LoadSceneAsync();
    progressTo(20, 0.3f);

    CameraManager* cameras = CameraManager::Current();
    if (!cameras) throw std::runtime_error("the race scene has no CameraManager");
    // Nothing of the unfinished level is drawn until the loading form has closed behind the black
    // mask.
    StopRendering(cameras);

    RaceRoadSystem::LoadingProgress roadProgress = [progressTo](float p) {
        // Road loading fills the bar from 20 to 90: 0.5 gives 55, a negative value stays at 20 and
        // anything above 1 stops at 90.
        progressTo(p < 0 ? 20 : 20 + static_cast<int>(70.0f * std::min(p, 1.0f)), 0.3f);
    };
    co_await CreateFor<RaceRoadSystem>(kLevel)->LoadLevelRoads(roadProgress);
    progressTo(90, 0.3f);
    auto cars = CreateFor<RaceCarSystem>(kLevel);
    co_await cars->LoadPlayerCarAtStart();
    progressTo(92, 0.3f);
    co_await cars->TryLoadAiCarsAtStart();
    progressTo(95, 0.3f);
    // Needs both car loads to be finished, as it copies the cars into the road lists.
    RefreshRoadCars();
    PrefillCarEffects();
    CreateFor<CarsRaceProgressSystem>(kLevel, cars->PlayerCarEntity(), PlainCars(cars->AllAiCars()));
    cameras->SetTarget(cars->PlayerCarEntity()->transform());
    platform::LightProbes::Tetrahedralize();
    progressTo(100, 0.3f);
    // Reported before the fades, so the time covers the opening of the loading form and the build
    // but not the mask.
    ReportEventSystem::Get()->ReportLevelLoadingTime(MillisecondsSince(start), GameDataSystem::Get()->Level());

    co_await UIUtility::ShowBlackMaskAsync(0.3f);
    // Closed under the full mask, so the change from loading form to race picture is not seen.
    if (loading) loading->CloseSelf();
    cameras->EnableCameraRendering(true);
    co_await UIUtility::HideBlackMaskAsync(0.3f);
    co_await LoadLevelSpecificContentAsync();
    CreateFor<RaceStartHandleSystem>(kRace);
}

// The build shared by restart and next level. The caller has already raised the mask and cleared
// the old level. Unlike the first load, it reports no progress and carries on without a camera
// manager.
platform::Task<> RaceMainSystem::RebuildLevelAsync() {
    auto self = SharedThis(this);
    co_await CreateFor<RaceRoadSystem>(kLevel)->LoadLevelRoads(nullptr);
    CameraManager* cameras = CameraManager::Current();
    if (cameras) co_await cameras->ResetCamerasAsync();
    auto cars = CreateFor<RaceCarSystem>(kLevel);
    co_await cars->LoadPlayerCarAtStart();
    co_await cars->TryLoadAiCarsAtStart();
    RefreshRoadCars();
    PrefillCarEffects();
    CreateFor<CarsRaceProgressSystem>(kLevel, cars->PlayerCarEntity(), PlainCars(cars->AllAiCars()));
    if (cameras) {
        cameras->SetTarget(cars->PlayerCarEntity()->transform());
        // Undoes the StopRendering of ClearLevel now that the camera has its new target.
        cameras->EnableCameraRendering(true);
    }
}

// Rebuilds the same level in the scene that is already loaded; neither the scene nor the map
// resources are loaded again.
platform::Task<> RaceMainSystem::ReloadCurrentRaceAsync() {
    auto self = SharedThis(this);
    co_await UIUtility::ShowBlackMaskAsync(0.3f);
    ClearLevel();
    co_await platform::DelayFrame(2);
    // Asked again on a reload, since the cars that follow depend on whether the watch system
    // exists.
    TimeAttackRaceWatchSystem::CheckIsTimeAttackLevel();
    co_await RebuildLevelAsync();
    co_await UIUtility::HideBlackMaskAsync(0.3f);
    co_await LoadLevelSpecificContentAsync();
    CreateFor<RaceStartHandleSystem>(kRace);
}

// Takes down what belongs to the level and leaves the scene and the race scope standing. Rendering
// stops first, so the teardown is not drawn.
void RaceMainSystem::ClearLevel() {
    StopRendering(CameraManager::Current());
    UIUtility::CloseForm(RaceForm::UniqueId());
    rightRoadCars.clear();
    leftRoadCars.clear();
    // Disables the level's systems, among them RaceCarSystem, which hides its cars; the lists
    // above were emptied first so they do not keep hidden cars.
    SystemScope::Of(kLevel).End();
    if (MapResourceSystem* maps = MapResourceSystem::Get()) maps->DisposeFxPools();
}

void RaceMainSystem::LoadNextLevelAsync() {
    LoadNextLevelFlowAsync().Forget();
}

platform::Task<> RaceMainSystem::LoadNextLevelFlowAsync() {
    auto self = SharedThis(this);
    co_await UIUtility::ShowBlackMaskAsync(0.3f);
    // The clock starts once the mask is up, so the fade to black is not counted.
    const double start = platform::Time::RealtimeSinceStartup();
    ClearLevel();
    co_await platform::DelayFrame(2);
    MapResourceSystem* maps = MapResourceSystem::Get();
    // A next level loads the scene and the map resources again, which a restart does not.
    co_await RaceSceneSystem::Get()->LoadSceneAsync();
    TimeAttackRaceWatchSystem::CheckIsTimeAttackLevel();
    if (maps) co_await maps->LoadMapResourcesAsync();
    co_await RebuildLevelAsync();
    co_await UIUtility::HideBlackMaskAsync(0.3f);
    // Read after the mask has faded, so this time includes that fade, unlike the first load's.
    ReportEventSystem::Get()->ReportLevelLoadingTime(MillisecondsSince(start), GameDataSystem::Get()->Level());
    co_await LoadLevelSpecificContentAsync();
    CreateFor<RaceStartHandleSystem>(kRace);
}

// Opens the forms and hints for the level's number. Level 1 goes straight to the race form with a
// swipe demonstration; later levels show coins, the daily reward and the ready form. The control
// form comes last on both paths.
platform::Task<> RaceMainSystem::LoadLevelSpecificContentAsync() {
    auto self = SharedThis(this);
    GameDataSystem* data = GameDataSystem::Get();
    const int level = data->Level();
    const Setting::GameSetting* gameSetting = Utility::SettingUtility::GameSetting();
    if (level == 1) {
        CreateFor<FirstLevelHintSystem>(kLevel);
        RaceForm* raceForm = co_await UIUtility::OpenFormAsync<RaceForm>(RaceForm::UniqueId());
        if (raceForm && raceForm->SwipeHint()) raceForm->SwipeHint()->EnableSimulatePlayerInput();
        // The flag belongs to this system, not to the level, so a player who goes on from level 1
        // to level 2 is still not shown the reward.
        isDailyRewardCheckSkipped = true;
    } else {
        if (level == 2) CreateFor<SecondLevelHintSystem>(kRace);
        UIUtility::OpenForm(CoinForm::UniqueId());
        // Waited for, so the ready form opens only after the reward form has been closed.
        co_await DailyRewardHandleAsync();
        co_await UIUtility::OpenFormAsync(RaceReadyForm::UniqueId());
        CreateFor<PurchaseNewCarOrNewPartGuideSystem>(kRace);
    }
    // The setting is the first level that qualifies: with a value of 6, the form can open on level
    // 6 but not on level 5.
    if (!data->IsAppRateFormShowed() && data->Level() >= gameSetting->AppScoreFormOpenLevel())
        UIUtility::OpenForm(AppScoreForm::UniqueId());
    co_await UIUtility::OpenFormAsync(ControlForm::UniqueId());
}

// Returns at once when the reward is skipped or already collected today; otherwise it holds up the
// level's start until the player closes the form.
platform::Task<> RaceMainSystem::DailyRewardHandleAsync() {
    auto self = SharedThis(this);
    if (isDailyRewardCheckSkipped) co_return;
    if (GameDataSystem::Get()->IsTodayVipRewardCollected()) co_return;
    // The flag lives in this coroutine and the handler points to it, so the subscription must end
    // before the coroutine does, on failure as well.
    FormClosedFlag flag{VipRewardForm::UniqueId()};
    const auto handler = platform::EventHandler::Bind<&FormClosedFlag::OnFormClosed>(&flag);
    // Subscribed before the form opens, so that even an immediate close is heard.
    Framework::EventComponent()->Subscribe(OnFormClosedEventArgs::UniqueId(), handler);
    // Asked for again: a game that quits while the form waits cancels this wait after the framework has gone.
    auto unsubscribe = [&handler] {
        if (platform::EventComponent* events = Framework::EventComponent())
            events->Unsubscribe(OnFormClosedEventArgs::UniqueId(), handler);
    };
    try {
        co_await UIUtility::OpenFormAsync(VipRewardForm::UniqueId());
        auto closed = [&flag] { return flag.closed; };
        co_await platform::WaitUntil(closed);
    } catch (...) {
        unsubscribe();
        // Passed on after the cleanup, so a failed opening or a cancelled wait still ends the
        // caller's flow.
        throw;
    }
    unsubscribe();
}

// Rebuilds both lists from the car system: the player first and car 0 after it on the right, cars
// 1 and 2 on the left. The left list stays empty unless there are exactly three opponents.
void RaceMainSystem::RefreshRoadCars() {
    rightRoadCars.clear();
    leftRoadCars.clear();
    RaceCarSystem* cars = RaceCarSystem::Get();
    if (!cars) return;
    rightRoadCars.push_back(cars->PlayerCarEntity());
    const auto& ai = cars->AllAiCars();
    if (!ai.empty()) rightRoadCars.push_back(ai[0]);
    if (ai.size() == 3) {
        leftRoadCars.push_back(ai[1]);
        leftRoadCars.push_back(ai[2]);
    }
}

// Sizes the pools by the cars of this level, so that they are filled before the race and not
// during it. With four cars that makes 32 collision events, 4 finish-line events and 64 event
// records.
void RaceMainSystem::PrefillCarEffects() {
    MapResourceSystem* maps = MapResourceSystem::Get();
    RaceCarSystem* cars = RaceCarSystem::Get();
    if (!maps || !cars) return;
    const int carCount = (cars->PlayerCarEntity() ? 1 : 0) + static_cast<int>(cars->AllAiCars().size());
    maps->PrefillTouchGroundFx(carCount * CarDustFx::TouchGroundFxPerCar);
    // A car's colliders touch a few things at once (road, walls, another car) and every car crosses the line.
    OnCarCollisionEnterEventArgs::Prefill(static_cast<std::size_t>(carCount) * 8);
    platform::ReferencePool::Prefill<OnCarReachFinishLineEventArgs>(static_cast<std::size_t>(carCount), [](auto&) {});
    platform::EventComponent::PrefillRecords(static_cast<std::size_t>(carCount) * 16);
}

void RaceMainSystem::OnDisable() {
    SystemWithId::OnDisable();
    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(RaceReadyForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    // The level goes before the race scope, which holds the scene it was built in.
    SystemScope::Of(kLevel).End();
    SystemScope::Of(kRace).End();
    // Started by nobody in the flow: a test or a tool may have made one.
    SystemEntry::RemoveSystem(UpgradeEngineGuideSystem::StaticId());
    if (MapResourceSystem* maps = MapResourceSystem::Get()) maps->DisposeFxPools();
}

}  // namespace game
