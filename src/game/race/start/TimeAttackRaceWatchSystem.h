#pragma once

#include <optional>

#include "game/core/systems/SystemBase.h"
#include "game/data/tables/LevelTable.h"
#include "platform/tasks/Task.h"

namespace game {

// The clock of a time-attack level: 0 until the first touch sets it to the level's time, counting down in game
// time once the race runs. It exists only while a time-attack level is played.
class TimeAttackRaceWatchSystem final : public SystemWithId<TimeAttackRaceWatchSystem> {
public:
    void Construct(const Table::LevelTable::Value& levelValue) { currentLevelValue = levelValue; }
    void OnUpdate(float deltaTime) override;

    // Every level load: a clock for the player's current level when it is a time attack, none otherwise.
    static void CheckIsTimeAttackLevel();

    // Sets the clock to the level's time; it does not run yet. Throws "currentLevelValue is null" without a level.
    void CalculateLevelTime();
    void OnRaceStart() { timerRunning = true; }

    // Can end slightly below 0: the frame that empties the clock is not clamped.
    float RemainedSeconds() const { return remainedSeconds; }
    bool TimerRunning() const { return timerRunning; }

    // After a lost time attack: the clock goes, then the garage for a bought try car or the next level.
    void AfterFailEvaluationAsync();

private:
    platform::Task<> AfterFailEvaluationFlowAsync();

    float remainedSeconds = 0.0f;
    bool timerRunning = false;
    std::optional<Table::LevelTable::Value> currentLevelValue;
};

}  // namespace game
