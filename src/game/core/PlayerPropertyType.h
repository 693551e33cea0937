#pragma once

namespace game {

// The three upgradeable properties of the player.
enum class PlayerPropertyType { Engine = 0, Boost = 1, Bonus = 2 };

}  // namespace game
