#pragma once

#include "game/core/systems/SystemBase.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// Waits for the player's first touch on a loaded level, then runs the start: the ready screen and the counters
// go, the time-attack clock is set, a try car may be offered, and the count-down begins. Only the first touch
// counts: the system removes itself on it.
class RaceStartHandleSystem final : public SystemWithId<RaceStartHandleSystem> {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerTouchDown(void* sender, const platform::GameEventArgs& e);

private:
    static platform::Task<> TryStartGameAsync();
};

}  // namespace game
