/*
 * Gives other code one static entry point to race and garage state, mostly by forwarding to the
 * systems that hold it. The race lookups ask for the current system on each call and cope with
 * there being none.
 */
#include "game/race/GameUtility.h"

#include <algorithm>
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/core/Framework.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "game/core/procedures/ProcedureGarage.h"
#include "game/data/PropertyUpgradePrice.h"

#include "game/data/GameDataSystem.h"
#include "game/data/PartsAndWheelBonus.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/WheelTable.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/RaceStateOfSystems.h"

namespace game {

// Wherever this system is linked in, the folders below the race read it through the race state.
[[maybe_unused]] static const bool raceStateInstalled = RaceStateOfSystems::Install();

void GameUtility::GetCarPartsAndWheelAdditionEngineAndBoostLevel(int carId, int& engineLevel, int& boostLevel) {
    PartsAndWheelBonus::GetEngineAndBoostLevels(carId, engineLevel, boostLevel);
}

int GameUtility::GetPropertyUpgradePrice(int propertyLevel) {
    return PropertyUpgradePrice(propertyLevel);
}

// While a RaceCarSystem exists its answer wins, even if that is null; the pointer stored by
// SetCurrentPlayerCar counts only without one.
CarEntity* GameUtility::GetCurrentPlayerCar() {
    if (RaceCarSystem* cars = RaceCarSystem::Get()) return cars->PlayerCarEntity();
    return currentPlayerCar;
}

void GameUtility::SetCurrentPlayerCar(CarEntity* car) {
    currentPlayerCar = car;
}

// Null means there is no race car system, which differs from an empty list. The pointer refers to
// the system's own list, so callers must not hold it beyond the system's life.
const std::vector<platform::ObjectRef<CarEntity>>* GameUtility::GetAiCars() {
    RaceCarSystem* cars = RaceCarSystem::Get();
    return cars ? &cars->AllAiCars() : nullptr;
}

const std::vector<platform::ObjectRef<CarEntity>>* GameUtility::GetCarsOnMainRoad(int mainRoadIndex) {
    RaceMainSystem* main = RaceMainSystem::Get();
    if (!main) return nullptr;
    // Index 0 selects the right road; every other value, negatives included, selects the left.
    return mainRoadIndex == 0 ? &main->RightRoadCars() : &main->LeftRoadCars();
}

void GameUtility::GotoRaceScene() {
    auto* procedures = Framework::ProcedureComponent();
    platform::ProcedureBase* procedure = procedures ? procedures->CurrentProcedure() : nullptr;
    // Without a current procedure the request is silently dropped, while a procedure other than
    // the garage throws below.
    if (!procedure) return;
    auto* garage = dynamic_cast<ProcedureGarage*>(procedure);
    if (!garage) throw std::runtime_error("需要从ProcedureGarage开始比赛");
    // Forget drops the task, so this returns without waiting for the scene change to complete.
    garage->EnterRaceSceneAsync().Forget();
}

}  // namespace game
