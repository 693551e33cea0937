#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until water reflections land: exists while the race procedure is current and draws nothing.
class WaterReflectionSystem final : public SystemWithId<WaterReflectionSystem> {};

}  // namespace game
