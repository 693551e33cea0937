#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the level hints land: exists during level 2 and shows no hint.
class SecondLevelHintSystem final : public SystemWithId<SecondLevelHintSystem> {};

}  // namespace game
