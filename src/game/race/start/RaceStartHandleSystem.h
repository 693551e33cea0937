#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the race start lands: marks a level that waits for the first touch.
class RaceStartHandleSystem final : public SystemWithId<RaceStartHandleSystem> {};

}  // namespace game
