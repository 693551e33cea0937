#pragma once

namespace game {

class CarEntity;

// The player car's engine and nitrogen levels as they stand when a driving component is attached: the saved
// levels plus what the car, its parts and its wheel add.
struct CarLevelBonus {
    int engineLevelDiff = 0;     // engine level for driving minus the level's base line, floored
    int engineUpgradeCount = 0;  // engine upgrades bought in the current level
    int boostLevel = 0;          // saved nitrogen level plus the additions (not clamped to the boost table)

    static CarLevelBonus ForPlayerCar(const CarEntity& car);
};

}  // namespace game
