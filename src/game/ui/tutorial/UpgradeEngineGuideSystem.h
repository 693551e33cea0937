#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the level hints land: never created yet, removed with the race.
class UpgradeEngineGuideSystem final : public SystemWithId<UpgradeEngineGuideSystem> {};

}  // namespace game
