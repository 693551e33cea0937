// The restart button's flow and the winner of the running race.
#include <optional>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarJumpCounter.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/AdvertisementSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/evaluation/RaceEvaluationSystemBase.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/race/trycar/TryCarSystem.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/tasks/Task.h"

namespace game {

namespace {

// The finale test comes first, so a finale level that is also marked as a time attack is reported
// as a finale.
const char* RaceTypeReportNameOf(int level, const Table::LevelTable::Value& levelValue) {
    if (GameUtility::IsFinaleRaceLevel(level)) return RaceTypeReportName::FinaleRace;
    if (levelValue.TimeAttackLevel) return RaceTypeReportName::TimeAttackRace;
    return RaceTypeReportName::NormalRace;
}

// Takes all its readings before anything is torn down: the reload ends the level scope, and the
// car and progress systems read here live in it. The order is therefore readings, reports, closing
// the forms, removing the race, reload and last the ad.
platform::Task<> RestartCurrentRaceFlowAsync() {
    // Once per race: a second press before the reload has begun finds the race already going.
    InRaceBaseSystem* race = InRaceBaseSystem::Get();
    if (!race || !race->Available()) co_return;
    // Holds the race system for the whole flow, so that `race` stays valid up to and through
    // RemoveSelf.
    auto keepRace = race->shared_from_this();

    SystemEntry::RemoveSystem(TryCarSystem::StaticId());
    SystemEntry::RemoveSystem(RaceEvaluationSystemBase::StaticId());
    SystemEntry::RemoveSystem(TimeAttackRaceWatchSystem::StaticId());

    GameDataSystem* data = GameDataSystem::Get();
    const int level = data->Level();
    const Table::LevelTable::Value& levelValue = Table::LevelTable::GetValueOrThrErr(level);
    QualitySystem* quality = QualitySystem::Get();
    // This ends the frame rate recording as well as reading it; without a quality system the
    // reports carry 0.
    const int frameRate = quality ? quality->StopRecordAverageFrameRate() : 0;

    RaceCarSystem* cars = RaceCarSystem::Get();
    CarEntity* player = cars ? cars->PlayerCarEntity() : nullptr;
    // With no player car the reports carry the car id -1.
    const int carId = player ? player->CarId() : -1;
    const float raceTime = race->CurrentRaceTimer();
    const float maxAiPreferDistance = cars ? cars->GetAiMaxPreferDistanceZToPlayer() : 0.0f;
    float maxAiProgress = 0.0f;
    float playerProgress = 0.0f;
    float playerFinishProgress = 0.0f;
    if (CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get()) {
        maxAiProgress = progress->GetMaxAiProgressInRace();
        // The call fills both stretches, but the reports use only the race road's; both stay 0
        // without a progress system.
        progress->GetPlayerProgress(playerProgress, playerFinishProgress);
    }
    auto* jumpCounter =
        player ? dynamic_cast<CarJumpCounter*>(player->GetComponent(CarJumpCounter::UniqueId())) : nullptr;
    const int jumpCount = jumpCounter ? jumpCounter->JumpCount() : 0;
    // One restart sends two reports: the restart itself, and a race completion with the status
    // Restart that also carries the race type and the jump count.
    if (ReportEventSystem* report = ReportEventSystem::Get()) {
        report->ReportRestartRace(level, carId, maxAiPreferDistance, maxAiProgress, playerProgress, frameRate,
                                  raceTime);
        report->ReportEvaluationComplete(RaceTypeReportNameOf(level, levelValue), level, carId, maxAiPreferDistance,
                                         maxAiProgress, playerProgress, frameRate, raceTime, jumpCount,
                                         RaceCompleteStatusName::Restart, std::nullopt, 1, std::nullopt, 0, 0);
    }

    UIUtility::CloseForm(RaceForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    // An abandoned race counts as played too.
    data->IncreaseTotalPlayedCount();
    race->RemoveSelf();
    // Waits until the new level is up and its start handler exists, so the ad below can't open
    // over a half-built level.
    if (RaceMainSystem* main = RaceMainSystem::Get()) co_await main->ReloadCurrentRaceAsync();

    // The reloaded level already waits for the first touch; the ad neither holds it up nor is reported.
    const auto* adSetting = Utility::SettingUtility::AdvertisementSetting();
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    // The setting is one below the first level with an ad: with a value of 3, level 3 shows none
    // and level 4 may. `level` is the number read before the reload.
    if (adSetting && ads && level >= adSetting->InterstitialAdCanPlayMinLevel() + 1 && ads->CanShowInterstitial())
        ads->ShowInterstitial(nullptr);
}

}  // namespace

CarEntity* GameUtility::GetWinningCarInCurrentRace() {
    InRaceBaseSystem* race = InRaceBaseSystem::Get();
    return race ? race->WinningCarInThisRace() : nullptr;
}

void GameUtility::RestartCurrentRaceAsync() {
    // The caller does not wait for the flow and gets no result from it.
    RestartCurrentRaceFlowAsync().Forget();
}

}  // namespace game
