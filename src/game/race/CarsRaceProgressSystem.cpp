#include "game/race/CarsRaceProgressSystem.h"

#include <algorithm>

#include "game/car/CarEntity.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceStateOfSystems.h"
#include "platform/framework/EventComponent.h"

namespace game {

// Wherever this system is linked in, the folders below the race read it through the race state.
[[maybe_unused]] static const bool raceStateInstalled = RaceStateOfSystems::Install();

using platform::EventHandler;

bool CarsRaceProgressSystem::RanksBefore(const CarProgressInfo& x, const CarProgressInfo& y) {
    if (x.Finished() != y.Finished()) return x.Finished();
    if (x.Finished()) return x.finalRank < y.finalRank;
    return x.progressInRace > y.progressInRace;
}

void CarsRaceProgressSystem::Construct(CarEntity* playerCar, const std::vector<CarEntity*>& aiCars) {
    playerCarProgressInfo->car = playerCar;
    carRankList.clear();
    carRankList.push_back(playerCarProgressInfo.get());
    aiCarProgressInfos.clear();
    for (CarEntity* car : aiCars) {
        aiCarProgressInfos.push_back(std::make_unique<CarProgressInfo>(car));
        carRankList.push_back(aiCarProgressInfos.back().get());
    }
}

void CarsRaceProgressSystem::OnEnable() {
    SystemWithId::OnEnable();
    // Subscribed at level load, before the in-race system, so a car's place is set before that system hears of
    // the same crossing.
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnCarReachFinishLineEventArgs::UniqueId(),
                          EventHandler::Bind<&CarsRaceProgressSystem::OnCarReachFinishLine>(this));
}

void CarsRaceProgressSystem::OnDisable() {
    SystemWithId::OnDisable();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnCarReachFinishLineEventArgs::UniqueId(),
                            EventHandler::Bind<&CarsRaceProgressSystem::OnCarReachFinishLine>(this));
}

void CarsRaceProgressSystem::OnUpdate(float deltaTime) {
    SystemWithId::OnUpdate(deltaTime);
    if (!playerCarProgressInfo->car) return;
    for (CarProgressInfo* info : carRankList) {
        if (info->car) GameUtility::GetCarRaceProgress(info->car.Get(), info->progressInRace, info->progressInFinish);
    }
    SortRankList();
}

void CarsRaceProgressSystem::SortRankList() {
    // Stable, so cars with equal progress keep their order from frame to frame. Insertion sort: at most four
    // cars, mostly in order already, and unlike std::stable_sort it takes no buffer from the heap every frame.
    for (std::size_t i = 1; i < carRankList.size(); ++i) {
        CarProgressInfo* moving = carRankList[i];
        std::size_t j = i;
        for (; j > 0 && RanksBefore(*moving, *carRankList[j - 1]); --j)
            carRankList[j] = carRankList[j - 1];
        carRankList[j] = moving;
    }
}

void CarsRaceProgressSystem::GetPlayerProgress(float& progressInRace, float& progressInFinishRoad) const {
    progressInRace = playerCarProgressInfo->progressInRace;
    progressInFinishRoad = playerCarProgressInfo->progressInFinish;
}

void CarsRaceProgressSystem::GetAiProgress(std::vector<float>& progressesInRace,
                                           std::vector<float>& progressesInFinishRoad) const {
    progressesInRace.clear();
    progressesInFinishRoad.clear();
    for (const auto& info : aiCarProgressInfos) {
        progressesInRace.push_back(info->progressInRace);
        progressesInFinishRoad.push_back(info->progressInFinish);
    }
}

float CarsRaceProgressSystem::GetMaxAiProgressInRace() const {
    float best = 0.0f;
    for (const auto& info : aiCarProgressInfos)
        best = std::max(best, info->progressInRace);
    return best;
}

std::vector<CarEntity*> CarsRaceProgressSystem::GetCarsInRank() const {
    std::vector<CarEntity*> cars;
    cars.reserve(carRankList.size());
    for (const CarProgressInfo* info : carRankList)
        cars.push_back(info->car.Get());
    return cars;
}

void CarsRaceProgressSystem::OnPlayerCarChanged(CarEntity* playerCar) {
    playerCarProgressInfo->car = playerCar;
}

void CarsRaceProgressSystem::OnCarReachFinishLine(void*, const platform::GameEventArgs& e) {
    const OnCarReachFinishLineEventArgs* args = OnCarReachFinishLineEventArgs::From(e);
    if (!args) return;
    int lastRank = 0;
    for (const CarProgressInfo* info : carRankList)
        lastRank = std::max(lastRank, info->finalRank);
    CarProgressInfo* reached = nullptr;
    if (args->Car() && playerCarProgressInfo->car == args->Car()) {
        reached = playerCarProgressInfo.get();
    } else if (args->Car()) {
        for (const auto& info : aiCarProgressInfos)
            if (info->car == args->Car()) reached = info.get();
    }
    // A place, once given, stays: a repeated report for the same car must not move it behind later finishers.
    if (reached && !reached->Finished()) reached->finalRank = lastRank + 1;
    SortRankList();
}

}  // namespace game
