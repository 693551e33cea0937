#pragma once

namespace game {

// Coins to raise a player property from `propertyLevel`: the price in the upgrade table's row at that position,
// the last row's beyond the table. Rows go by position, not by id.
int PropertyUpgradePrice(int propertyLevel);

}  // namespace game
