#pragma once

#include <vector>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"

namespace game {

class CarEntity;

// Owns the race scene while the race procedure is current: loads the first level, the next one after a win, the
// same one again after a loss or a restart, and removes every race system when the procedure is left.
class RaceMainSystem final : public SystemWithId<RaceMainSystem> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Right road (main road 0): the player, then the first computer car. Left road: computer cars 1 and 2 of a
    // finale.
    std::vector<platform::ObjectRef<CarEntity>>& RightRoadCars() { return rightRoadCars; }
    std::vector<platform::ObjectRef<CarEntity>>& LeftRoadCars() { return leftRoadCars; }

    // After a won race; the evaluation has already advanced the level.
    void LoadNextLevelAsync();
    // After a lost race or a restart; completes when the level waits for the first touch again.
    platform::Task<> ReloadCurrentRaceAsync();

    // Once level 1 has loaded in this process, no race load offers the daily reward.
    static bool IsDailyRewardCheckSkipped() { return isDailyRewardCheckSkipped; }
    static void ResetForTests() { isDailyRewardCheckSkipped = false; }

private:
    platform::Task<> FirstLoadAsync();
    platform::Task<> LoadNextLevelFlowAsync();
    platform::Task<> LoadLevelSpecificContentAsync();
    platform::Task<> DailyRewardHandleAsync();
    // Behind the black mask, before a reload or the next level: the camera renders nothing, the race display
    // closes, and the cars, the road, the effects, the progress and the level-1 hints go.
    void ClearLevel();
    // Shared by the reload and next-level flows after the old level is gone: road, cameras, cars, progress.
    platform::Task<> RebuildLevelAsync();
    void RefreshRoadCars();
    // Fills the touch-down effect pool for the cars of the level just built, so that landings make no new effects.
    void PrefillCarEffects();

    static inline bool isDailyRewardCheckSkipped = false;
    std::vector<platform::ObjectRef<CarEntity>> rightRoadCars;
    std::vector<platform::ObjectRef<CarEntity>> leftRoadCars;
};

}  // namespace game
