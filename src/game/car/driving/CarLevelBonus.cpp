/*
 * Sums the player's saved levels with the bonuses of the car record and the fitted parts, giving
 * driving components one set of numbers to scale by. It needs a live GameDataSystem and throws
 * without one.
 */
#include "game/car/driving/CarLevelBonus.h"

#include <algorithm>
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/data/GameDataSystem.h"
#include "game/data/PartsAndWheelBonus.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"

namespace game {

CarLevelBonus CarLevelBonus::ForPlayerCar(const CarEntity& car) {
    GameDataSystem* data = GameDataSystem::Get();
    if (!data) throw std::runtime_error("GameDataSystem 不存在, 无法计算玩家车辆等级");
    const auto& record = Table::CarTable::GetValueOrThrErr(car.CarId());
    int engineBonus = 0, boostBonus = 0;
    // The fitted wheel's share is part of this bonus (see PartsAndWheelBonus), so speed and torque agree on it.
    PartsAndWheelBonus::GetEngineAndBoostLevels(car.CarId(), engineBonus, boostBonus);
    const int engineLevel = data->EngineOriginLevelInCurrentLevel() + engineBonus + record.AdditionEngineLevel;
    const int baseLine = Table::LevelTable::GetValueOrThrErr(data->Level()).EngineLevelBaseLine;
    CarLevelBonus bonus;
    // Only the downside is limited here: engine level 3 against a base line of 10 is -7, which a
    // degrade limit of 5 raises to -5. A surplus passes through whole, so callers must cap its
    // effect themselves.
    bonus.engineLevelDiff = std::max(engineLevel - baseLine, -CarSettings::Game().PlayerMaxEngineDegradeLevel());
    bonus.engineUpgradeCount = data->EngineUpgradeCountInCurrentLevel();
    bonus.boostLevel = data->BoostLevel() + record.AdditionBoostLevel + boostBonus;
    return bonus;
}

}  // namespace game
