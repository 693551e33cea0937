#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the level hints land: exists during level 1 and shows no hint.
class FirstLevelHintSystem final : public SystemWithId<FirstLevelHintSystem> {};

}  // namespace game
