#pragma once

namespace game {

// The engine and nitrogen levels that the parts bought for a car and its fitted wheel add (0 and 0 without the
// game data system).
class PartsAndWheelBonus {
public:
    static void GetEngineAndBoostLevels(int carId, int& engineLevel, int& boostLevel);
};

}  // namespace game
