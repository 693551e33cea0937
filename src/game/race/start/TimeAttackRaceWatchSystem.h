#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the race start lands: time-attack levels get no clock yet.
class TimeAttackRaceWatchSystem final : public SystemWithId<TimeAttackRaceWatchSystem> {
public:
    static void CheckIsTimeAttackLevel() { SystemEntry::RemoveSystem(StaticId()); }
};

}  // namespace game
