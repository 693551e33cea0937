#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Placeholder until the race level lifecycle lands: exists while the race procedure is current and lifts the black
// mask; it loads no scene yet.
class RaceMainSystem final : public SystemWithId<RaceMainSystem> {};

}  // namespace game
