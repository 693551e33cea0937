#pragma once

#include <memory>

#include "game/core/systems/SystemBase.h"
#include "game/data/tables/CarTable.h"
#include "game/ui/garage/IGarageState.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"

namespace game {

class CarEntity;
class GameEntityLogic;

// The garage scene's system, alive while the garage procedure is current: loads "Garage_01" with its forms, puts
// the player's car on the turntable, swaps it when the player picks another in the car list, and tears the garage
// down when the procedure is left. Systems of the visit are created in the garage scope
// (`SystemLifetime::Garage`); leaving removes them all.
class GarageMainSystem final : public SystemWithId<GarageMainSystem>, public IGarageState {
public:
    static constexpr const char* SceneName = "Garage_01";

    void OnEnable() override;
    void OnDisable() override;

    CarEntity* CurrentCar() const override { return currentCar; }
    const Table::CarTable::Value* CurrentCarValue() const override { return currentCarValue; }
    void OnPlayerSelectCar(int carId) override { LoadCar(carId); }

    void LoadCar(int carId);
    void UnloadCurrentCar();
    // Fades the black mask in over 0.3 s; the procedure change is the garage procedure's.
    void EnterRaceScene();

    // The garage has finished loading (forms open, mask lifted).
    bool IsLoaded() const { return isLoaded; }

private:
    platform::Task<> LoadAsync();
    void OnCarShown(int carId, GameEntityLogic* entity);

    platform::ObjectRef<CarEntity> currentCar;
    const Table::CarTable::Value* currentCarValue = nullptr;
    int loadingCarId = -1;
    bool isLoaded = false;
};

}  // namespace game
