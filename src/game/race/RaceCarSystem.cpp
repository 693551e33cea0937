/*
 * Shows the cars of a level on the start segments, fits them with their components and hides them
 * again when the system is disabled. The course must stand first, because the start points come
 * from RaceRoadSystem. The loads are coroutines that the system's removal can overtake, so they
 * hold the system alive and check Available after waiting for a car. Changing the player's car
 * runs the same load again and then passes the new car to the camera, the progress system and the
 * road list.
 */
#include "game/race/RaceCarSystem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/CarNameBillboardLoader.h"
#include "game/car/CarPartHandler.h"
#include "game/car/audio/CarEngineAudioPlayer.h"
#include "game/car/audio/CarGroundedAudioPlayer.h"
#include "game/car/audio/CarJumpAudioPlayer.h"
#include "game/car/driving/CarBrakeAtStart.h"
#include "game/car/effects/CarHeadLight.h"
#include "game/car/effects/CarSpeedLineFxHandler.h"
#include "game/car/input/CarAiInput.h"
#include "game/car/input/CarPlayerInput.h"
#include "game/car/wheels/CarSuspensionAnimation.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/course/cameras/CameraManager.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/AiCarTable.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/RaceSceneSystem.h"
#include "game/race/RaceStateOfSystems.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

// Wherever this system is linked in, the folders below the race read it through the race state.
[[maybe_unused]] static const bool raceStateInstalled = RaceStateOfSystems::Install();

namespace {

void PlaceOn(CarEntity* car, const platform::Transform* point) {
    if (!point) throw std::runtime_error("start segment has no start point for car " + car->gameObject()->Name());
    car->InitPositionAndRotation(point->Position(), point->Rotation());
}

bool IsNightScene() {
    const RaceSceneSystem* scene = RaceSceneSystem::Get();
    return scene && scene->IsNight();
}

// Index 0 is the right road and any other index the left. A missing segment throws here, so
// callers can use the result without a check.
StartRoadSegmentEntity* StartSegment(int roadIndex) {
    RaceRoadSystem* road = RaceRoadSystem::Get();
    if (!road) throw std::runtime_error("no road system: the course must be built before the cars");
    StartRoadSegmentEntity* right = nullptr;
    StartRoadSegmentEntity* left = nullptr;
    road->GetStartRoadSegment(right, left);
    StartRoadSegmentEntity* start = roadIndex == 0 ? right : left;
    if (!start) throw std::runtime_error("the course has no start segment on road " + std::to_string(roadIndex));
    return start;
}

platform::Task<CarEntity*> ShowCarAsync(const Table::CarTable::Value& car) {
    GameEntityLogic* logic = co_await EntityUtility::ShowEntityAsync("Car/" + car.AssetName, EntityGroupName::Car);
    // The entity system returns the general logic type, so an asset that carries some other logic
    // is caught here by name.
    auto* entity = dynamic_cast<CarEntity*>(logic);
    if (!entity) throw std::runtime_error("Car/" + car.AssetName + " is not a car entity");
    co_return entity;
}

}  // namespace

platform::Task<> RaceCarSystem::LoadPlayerCarAtStart() {
    // Keeps this object alive across the waits below. That alone does not keep it in service,
    // which is why Available is asked separately.
    auto self = SharedThis(this);
    const auto& cars = Table::CarTable::valueDic;
    auto it = cars.find(GameDataSystem::Get()->CurrentCarId());
    if (it == cars.end())
        throw std::out_of_range("the current car id " + std::to_string(GameDataSystem::Get()->CurrentCarId()) +
                                " is not in the car table");
    co_await LoadPlayerCarAtStart(it->second.get());
}

platform::Task<> RaceCarSystem::LoadPlayerCarAtStart(const Table::CarTable::Value* carValue) {
    auto self = SharedThis(this);
    if (!carValue) throw std::invalid_argument("carValue is null");
    // Looked up before the car is asked for, so a missing course throws while no car is on show
    // yet.
    StartRoadSegmentEntity* start = StartSegment(0);
    CarEntity* car = co_await ShowCarAsync(*carValue);
    if (!self->Available()) {
        // Removed while the car loaded: the level is gone, and so is its car.
        Utility::ExtensionUtility::Hide(car);
        co_return;
    }
    car->gameObject()->SetName("Player");
    car->SetIsPlayer(true);
    car->SetCarId(carValue->Id);
    PlaceOn(car, start->RightStartPoint());

    car->AddComponent(std::make_shared<CarBrakeAtStart>());
    car->AddComponent(std::make_shared<CarWheelSizeControl>());
    car->AddComponent(std::make_shared<CarSuspensionAnimation>());
    car->AddComponent(std::make_shared<PlayerCarWheelLoader>());
    // The player's wheel and part loaders take no ids, while those of the computer cars are given
    // the wheel and parts of their AiCarTable row.
    car->AddComponent(std::make_shared<PlayerCarPartHandler>());
    car->AddComponent(std::make_shared<CarEngineAudioPlayer>());
    car->AddComponent(std::make_shared<CarGroundedAudioPlayer>());
    car->AddComponent(std::make_shared<CarJumpAudioPlayer>());
    car->AddComponent(std::make_shared<CarSpeedLineFxHandler>());
    if (IsNightScene()) car->AddComponent(std::make_shared<CarHeadLight>());
    car->AddComponent(std::make_shared<CarPlayerInput>());
    // Set last, so nobody reads a half-fitted car through PlayerCarEntity. It stays null when the
    // load was given up.
    playerCarEntity = car;
}

// Fills allAiCars in creation order, and RaceMainSystem sorts the cars onto the roads by that
// index. On level 1 and in a time attack the list is left empty.
platform::Task<> RaceCarSystem::TryLoadAiCarsAtStart() {
    auto self = SharedThis(this);
    allAiCars.clear();
    // The watch system's presence marks a time attack, so CheckIsTimeAttackLevel has to run before
    // this; RaceMainSystem calls it ahead of the cars.
    if (TimeAttackRaceWatchSystem::Get()) co_return;

    // A copy, because the shuffle would otherwise reorder the shared table.
    std::vector<std::shared_ptr<const Table::AiNameTable::Value>> names = Table::AiNameTable::valueList;
    Utility::ExtensionUtility::Shuffle(names, 4);

    GameDataSystem* data = GameDataSystem::Get();
    const int level = data->Level();
    if (level == 1) co_return;

    const Table::LevelTable::Value& levelValue = Table::LevelTable::GetValueOrThrErr(level);
    const int roadCount = RaceRoadSystem::Get() ? RaceRoadSystem::Get()->RoadCount() : 1;
    // One road gets a single opponent beside the player; two roads get that one and a pair on the
    // left road.
    const int aiCount = roadCount == 1 ? 1 : 3;
    const bool twoRoads = aiCount == 3;
    for (int i = 0; i < aiCount; ++i) {
        // Drawn anew for each car, so two opponents of a level can come from the same row.
        const Table::AiCarTable::Value& ai =
            Table::AiCarTable::GetValueOrThrErr(Utility::ExtensionUtility::RandomElement(levelValue.AiCarIdsList));
        const Table::CarTable::Value& carValue = Table::CarTable::GetValueOrThrErr(ai.CarId);
        StartRoadSegmentEntity* start = StartSegment(i == 0 ? 0 : 1);
        CarEntity* car = co_await ShowCarAsync(carValue);
        // This car is not in allAiCars yet, so OnDisable could not hide it; the cars of earlier
        // passes were hidden there.
        if (!self->Available()) {
            Utility::ExtensionUtility::Hide(car);
            co_return;
        }
        // The player stands in the right lane of the right road. Car 0 takes the left lane beside
        // it, car 1 the right lane of the left road and car 2 the left lane there.
        PlaceOn(car, i == 2 || i == 0 ? start->LeftStartPoint() : start->RightStartPoint());
        car->SetIsPlayer(false);
        car->SetCarId(ai.CarId);

        // The index wraps round a short list: with two names, car 2 gets the name of car 0 again.
        // An empty table gives an empty name.
        const std::string& name = names.empty() ? std::string() : names[i % names.size()]->Name;
        const std::vector<float>& offsets = levelValue.AiOffsetDistanceToPlayerList;
        if (offsets.empty())
            throw std::runtime_error("level " + std::to_string(level) + " has opponents but no AI offsets");
        // Cars beyond the end of the list use its last offset: with offsets 5 and 8, cars 0, 1 and
        // 2 take 5, 8 and 8. The adjustment from the game data is then added.
        const float prefer =
            offsets[std::min<std::size_t>(i, offsets.size() - 1)] + data->AiDistanceZToPlayerAdjustValue();

        car->AddComponent(std::make_shared<CarBrakeAtStart>());
        car->AddComponent(std::make_shared<CarWheelSizeControl>());
        // Both branches add the same two components; the number of roads changes only their order.
        if (twoRoads) {
            car->AddComponent(std::make_shared<AiCarWheelLoader>(ai.WheelId));
            car->AddComponent(std::make_shared<CarSuspensionAnimation>());
        } else {
            car->AddComponent(std::make_shared<CarSuspensionAnimation>());
            car->AddComponent(std::make_shared<AiCarWheelLoader>(ai.WheelId));
        }
        car->AddComponent(std::make_shared<AiCarPartHandler>(ai.PartIdList));
        car->AddComponent(std::make_shared<CarNameBillboardLoader>(name));
        car->gameObject()->SetName(name);
        car->AddComponent(std::make_shared<CarAiInput>(prefer));
        if (IsNightScene()) car->AddComponent(std::make_shared<CarHeadLight>());
        allAiCars.push_back(car);
    }
}

platform::Task<> RaceCarSystem::PlayerTryCar(const Table::CarTable::Value* carValue) {
    auto self = SharedThis(this);
    // Recorded before the load, so TryCarValue already names the lent car while it is still
    // loading. OnDisable ends the loan.
    tryCarValue = carValue;
    co_await PlayerChangeCarAsync(carValue);
}

platform::Task<> RaceCarSystem::PlayerChangeCarAsync(const Table::CarTable::Value* carValue) {
    auto self = SharedThis(this);
    // Remembered so that its place in the road list can be found after the member is cleared.
    CarEntity* old = playerCarEntity;
    Utility::ExtensionUtility::Hide(old);
    // Until the new car is ready there is no player car, and code that asks during the wait gets
    // null.
    playerCarEntity = nullptr;
    co_await LoadPlayerCarAtStart(carValue);
    // After a removal during the load playerCarEntity is still null, and the lines below would
    // dereference it.
    if (!self->Available()) co_return;
    if (CameraManager* cameras = CameraManager::Current()) cameras->SetTarget(playerCarEntity->transform());
    if (CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get()) progress->OnPlayerCarChanged(playerCarEntity);
    if (RaceMainSystem* main = RaceMainSystem::Get()) {
        auto& right = main->RightRoadCars();
        // Replacing the entry keeps the order of the list. If the old car is not there, the new
        // one goes to the front, where RefreshRoadCars puts the player.
        auto it = std::find(right.begin(), right.end(), old);
        if (it != right.end())
            *it = playerCarEntity;
        else
            right.insert(right.begin(), playerCarEntity);
    }
}

float RaceCarSystem::GetAiMaxPreferDistanceZToPlayer() const {
    // Starting at 0 sets the floor: preferences of -3 and -1 give 0, and 4 and 6 give 6.
    float best = 0.0f;
    for (CarEntity* car : allAiCars) {
        // The input is stored under the id of its base class, so the cast picks out computer
        // drivers and skips any other input.
        if (const auto* input = dynamic_cast<const CarAiInput*>(car->GetComponent(CarInputBase::UniqueId())))
            best = std::max(best, input->PreferDistanceZToPlayer());
    }
    return best;
}

// Hides only the cars already recorded. A car still loading is hidden by its own load, which finds
// the system unavailable when it resumes.
void RaceCarSystem::OnDisable() {
    SystemBase::OnDisable();
    Utility::ExtensionUtility::Hide(playerCarEntity);
    playerCarEntity = nullptr;
    for (CarEntity* car : allAiCars)
        Utility::ExtensionUtility::Hide(car);
    allAiCars.clear();
    tryCarValue = nullptr;
}

}  // namespace game
