#pragma once

#include <vector>

#include "game/core/systems/SystemBase.h"
#include "game/data/tables/CarTable.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"

namespace game {

class CarEntity;

// The cars of one level load: the player's car on the right start's right lane and, when the level has opponents,
// one computer car beside it (one road) or three (two roads), each standing braked with what it needs at the
// start. Removing the system hides every car back into its pool.
class RaceCarSystem final : public SystemWithId<RaceCarSystem> {
public:
    void OnDisable() override;

    CarEntity* PlayerCarEntity() const { return playerCarEntity; }
    // In creation order: 0 on the right road, 1 and 2 on the left.
    const std::vector<platform::ObjectRef<CarEntity>>& AllAiCars() const { return allAiCars; }
    // The car lent for this race, null when none.
    const Table::CarTable::Value* TryCarValue() const { return tryCarValue; }

    // The player's current car.
    platform::Task<> LoadPlayerCarAtStart();
    // Throws "carValue is null" for a null record.
    platform::Task<> LoadPlayerCarAtStart(const Table::CarTable::Value* carValue);
    // No opponents on level 1 or a time attack.
    platform::Task<> TryLoadAiCarsAtStart();
    platform::Task<> PlayerTryCar(const Table::CarTable::Value* carValue);
    // The new car takes the old one's start point, camera target, progress record and road-list place.
    platform::Task<> PlayerChangeCarAsync(const Table::CarTable::Value* carValue);

    // The largest preferred lead of the computer cars over the player, never below 0.
    float GetAiMaxPreferDistanceZToPlayer() const;

private:
    platform::ObjectRef<CarEntity> playerCarEntity;
    std::vector<platform::ObjectRef<CarEntity>> allAiCars;
    const Table::CarTable::Value* tryCarValue = nullptr;
};

}  // namespace game
