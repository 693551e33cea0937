/*
 * Answers race questions by looking up the responsible system on every call, so nothing is cached
 * and a removed or replaced system cannot leave a stale pointer here. Car and finish queries go
 * through GameUtility; road, progress and time-attack queries ask their system directly and fall
 * back to null, false, zero or no action when it is absent.
 */
#include "game/race/RaceStateOfSystems.h"

#include "game/car/CarEntity.h"
#include "game/data/tables/CarTable.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"

namespace game {

// The function-local static is built on the first call and lives until the program ends, so the
// pointer given to IRaceState stays valid; further calls set the same instance again.
bool RaceStateOfSystems::Install() {
    static const RaceStateOfSystems instance;
    IRaceState::Set(&instance);
    return true;
}

CarEntity* RaceStateOfSystems::PlayerCar() const {
    return GameUtility::GetCurrentPlayerCar();
}

CarEntity* RaceStateOfSystems::WinningCar() const {
    return GameUtility::GetWinningCarInCurrentRace();
}

platform::Rigidbody* RaceStateOfSystems::WinningCarBody() const {
    CarEntity* car = GameUtility::GetWinningCarInCurrentRace();
    return car ? car->Rigidbody() : nullptr;
}

const std::vector<platform::ObjectRef<CarEntity>>* RaceStateOfSystems::AiCars() const {
    return GameUtility::GetAiCars();
}

const std::vector<platform::ObjectRef<CarEntity>>* RaceStateOfSystems::CarsOnMainRoad(int mainRoadIndex) const {
    return GameUtility::GetCarsOnMainRoad(mainRoadIndex);
}

FinishRoadSegmentEntity* RaceStateOfSystems::FinishRoad(int roadIndex) const {
    return GameUtility::GetFinishRoadSegment(roadIndex);
}

bool RaceStateOfSystems::HasRoad() const {
    return RaceRoadSystem::Get() != nullptr;
}

const AiBehaviourPointWorld* RaceStateOfSystems::ActiveAiBehaviourPoint(const platform::Vector3& position) const {
    const RaceRoadSystem* road = RaceRoadSystem::Get();
    return road ? road->GetActiveAiBehaviourPoint(position) : nullptr;
}

// On false both outputs are left as the caller had them.
bool RaceStateOfSystems::PlayerProgress(float& inRace, float& inFinishRoad) const {
    const CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get();
    if (!progress) return false;
    progress->GetPlayerProgress(inRace, inFinishRoad);
    return true;
}

// Without a progress system the vectors stay untouched, and unlike PlayerProgress nothing tells
// the caller so.
void RaceStateOfSystems::AiProgress(std::vector<float>& inRace, std::vector<float>& inFinishRoad) const {
    if (const CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get())
        progress->GetAiProgress(inRace, inFinishRoad);
}

bool RaceStateOfSystems::HasTimeAttackClock() const {
    return TimeAttackRaceWatchSystem::Get() != nullptr;
}

// Zero can mean a clock that has run out or no clock at all; HasTimeAttackClock tells them apart.
float RaceStateOfSystems::TimeAttackRemainedSeconds() const {
    const TimeAttackRaceWatchSystem* watch = TimeAttackRaceWatchSystem::Get();
    return watch ? watch->RemainedSeconds() : 0.0f;
}

// Writes remained only when an evaluation system exists, which the return value reports.
bool RaceStateOfSystems::TimeAttackEvaluatedSeconds(float& remained) const {
    const TimeAttackRaceEvaluationSystem* evaluation = TimeAttackRaceEvaluationSystem::Get();
    if (!evaluation) return false;
    remained = evaluation->BoostRemainedSeconds();
    return true;
}

void RaceStateOfSystems::HideSideRoadObjects(const std::vector<int>& indices) const {
    if (RaceRoadSystem* road = RaceRoadSystem::Get()) road->ApplySideRoadHiding(&indices);
}

// Returns without waiting for the restart to finish.
void RaceStateOfSystems::RestartCurrentRace() const {
    GameUtility::RestartCurrentRaceAsync();
}

// The car change runs on after this returns. The id is looked up only when a car system exists, so
// without one even an unknown id has no effect.
void RaceStateOfSystems::ChangePlayerCar(int carId) const {
    if (RaceCarSystem* cars = RaceCarSystem::Get())
        cars->PlayerChangeCarAsync(&Table::CarTable::GetValueOrThrErr(carId)).Forget();
}

}  // namespace game
