#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Placeholder until the race level lifecycle lands: exists while the race procedure is current; it loads no scene
// yet.
class RaceMainSystem final : public SystemWithId<RaceMainSystem> {};

}  // namespace game
