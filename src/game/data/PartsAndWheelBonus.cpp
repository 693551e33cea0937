#include "game/data/PartsAndWheelBonus.h"

#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/WheelTable.h"

namespace game {

void PartsAndWheelBonus::GetEngineAndBoostLevels(int carId, int& engineLevel, int& boostLevel) {
    engineLevel = 0;
    boostLevel = 0;
    GameDataSystem* data = GameDataSystem::Get();
    if (!data) return;
    const auto ids = data->GetCarUnlockedPartIds(carId);
    if (!ids || ids->empty()) return;
    for (int id : *ids) {
        auto it = Table::CarPartsTable::valueDic.find(id);
        if (it == Table::CarPartsTable::valueDic.end()) continue;
        engineLevel += it->second->AdditionEngineLevel;
        boostLevel += it->second->AdditionBoostLevel;
    }
    // The fitted wheel's share: its engine column raises the engine level and its boost column the nitrogen
    // level, here and nowhere else, so the top speed and the torque see the same levels.
    const auto& wheel = Table::WheelTable::GetValueOrThrErr(data->GetCarEquippedWheelId(carId));
    engineLevel += wheel.AdditionEngineLevel;
    boostLevel += wheel.AdditionBoostLevel;
}

}  // namespace game
