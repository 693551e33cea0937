/*
 * Swaps the day and night scenes by level type, using currentLoadedSceneName as the record of what
 * must be unloaded later.
 */
#include "game/race/RaceSceneSystem.h"

#include "game/core/utility/SceneUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/LevelTable.h"

namespace game {

platform::Task<> RaceSceneSystem::LoadSceneAsync() {
    auto self = SharedThis(this);
    const Table::LevelTable::Value& level = Table::LevelTable::GetValueOrThrErr(GameDataSystem::Get()->Level());
    const std::string wanted = level.TimeAttackLevel ? NightSceneName : DaySceneName;
    if (wanted == currentLoadedSceneName) co_return;
    if (!currentLoadedSceneName.empty()) co_await SceneUtility::UnloadSceneAsync(currentLoadedSceneName);
    // Removed while the old scene went: nobody would unload the new one.
    if (!self->Available()) co_return;
    // Recorded before the load is awaited, so an OnDisable that arrives during loading already has
    // a name to unload.
    currentLoadedSceneName = wanted;
    co_await SceneUtility::LoadSceneAsync(wanted);
}

// Clearing the name makes a repeated call harmless.
void RaceSceneSystem::OnDisable() {
    SystemWithId::OnDisable();
    if (currentLoadedSceneName.empty()) return;
    SceneUtility::UnloadScene(currentLoadedSceneName);
    currentLoadedSceneName.clear();
}

}  // namespace game
