#pragma once

#include <memory>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"

namespace platform {
class GameEventArgs;
}

namespace game {

class CarEntity;

// Measures every frame how far each car of the race has come, keeps the cars ranked, and fixes each car's place
// when it crosses the finish line.
class CarsRaceProgressSystem final : public SystemWithId<CarsRaceProgressSystem> {
public:
    class CarProgressInfo {
    public:
        explicit CarProgressInfo(CarEntity* car) : car(car) {}

        platform::ObjectRef<CarEntity> car;
        float progressInRace = 0.0f;
        float progressInFinish = 0.0f;
        int finalRank = -1;  // place at the finish line, from 1; -1 until the car finishes

        bool Finished() const { return finalRank >= 1; }
    };

    // Finished cars first in finishing order, then the others, furthest along the race road first; equal
    // progress ranks equal.
    static bool RanksBefore(const CarProgressInfo& x, const CarProgressInfo& y);

    // The race's cars: the player's, then the computer drivers' in their race order.
    void Construct(CarEntity* playerCar, const std::vector<CarEntity*>& aiCars);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    void GetPlayerProgress(float& progressInRace, float& progressInFinishRoad) const;
    void GetAiProgress(std::vector<float>& progressesInRace, std::vector<float>& progressesInFinishRoad) const;
    float GetMaxAiProgressInRace() const;
    std::vector<CarEntity*> GetCarsInRank() const;
    // A car change keeps the record's progress and place.
    void OnPlayerCarChanged(CarEntity* playerCar);

    const std::vector<CarProgressInfo*>& CarRankList() const { return carRankList; }
    const CarProgressInfo& PlayerCarProgressInfo() const { return *playerCarProgressInfo; }

    void OnCarReachFinishLine(void* sender, const platform::GameEventArgs& e);

private:
    void SortRankList();

    std::unique_ptr<CarProgressInfo> playerCarProgressInfo = std::make_unique<CarProgressInfo>(nullptr);
    std::vector<std::unique_ptr<CarProgressInfo>> aiCarProgressInfos;
    std::vector<CarProgressInfo*> carRankList;
};

}  // namespace game
