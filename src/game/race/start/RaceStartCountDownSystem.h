#pragma once

#include "game/core/systems/SystemBase.h"
#include "platform/tasks/Task.h"

namespace game {

// Between the first touch and the race: shows the race display and the count-down (none on level 1), then
// starts the clock of a time attack and creates the in-race system of the level's race type.
class RaceStartCountDownSystem final : public SystemWithId<RaceStartCountDownSystem> {
public:
    void OnEnable() override;

    // Removes the count-down and starts the race; the in-race system releases the cars as it is created.
    void StartGame();
    // Fire and forget: the race display, the count-down form, its length in game time, then StartGame.
    platform::Task<> StartCountDownAsync();
};

}  // namespace game
