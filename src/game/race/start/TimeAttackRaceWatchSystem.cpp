#include "game/race/start/TimeAttackRaceWatchSystem.h"

#include <stdexcept>

#include "game/core/systems/SystemScope.h"
#include "game/data/GameDataSystem.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/RaceStateOfSystems.h"
#include "game/race/inrace/InRaceBaseSystem.h"

namespace game {

// Wherever this system is linked in, the folders below the race read it through the race state.
[[maybe_unused]] static const bool raceStateInstalled = RaceStateOfSystems::Install();

void TimeAttackRaceWatchSystem::CheckIsTimeAttackLevel() {
    const auto& level = Table::LevelTable::GetValueOrThrErr(GameDataSystem::Get()->Level());
    // Also before making a new clock: a time attack at a finale place ends through the finale flow, which leaves
    // its clock behind, and a second clock under the same id would break the registry.
    SystemEntry::RemoveSystem(StaticId());
    if (level.TimeAttackLevel) SystemScope::Create<TimeAttackRaceWatchSystem>(SystemLifetime::RaceProcedure, level);
}

void TimeAttackRaceWatchSystem::CalculateLevelTime() {
    if (!currentLevelValue) throw std::runtime_error("currentLevelValue is null");
    remainedSeconds = currentLevelValue->TimeAttackLevelSeconds;
}

void TimeAttackRaceWatchSystem::OnUpdate(float deltaTime) {
    SystemWithId::OnUpdate(deltaTime);
    if (remainedSeconds > 0.0f && timerRunning) remainedSeconds -= deltaTime;
}

void TimeAttackRaceWatchSystem::AfterFailEvaluationAsync() {
    AfterFailEvaluationFlowAsync().Forget();
}

platform::Task<> TimeAttackRaceWatchSystem::AfterFailEvaluationFlowAsync() {
    auto self = SharedThis(this);
    RemoveSelf();
    if (co_await InRaceBaseSystem::CheckWillPurchaseTryCarAsync()) co_return;
    if (RaceMainSystem* main = RaceMainSystem::Get()) main->LoadNextLevelAsync();
}

}  // namespace game
