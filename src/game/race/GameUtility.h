#pragma once

namespace game {

class CarEntity;
class MainRoadSegmentEntity;
class SideRoadEntity;

// Race-wide helpers. Partly a placeholder until the race cars land: the current player car is whatever the race
// flow registers with SetCurrentPlayerCar.
class GameUtility {
public:
    static constexpr int LoopRaceCount = 5;

    // The player's car in the running race, or null.
    static CarEntity* GetCurrentPlayerCar() { return currentPlayerCar; }
    static void SetCurrentPlayerCar(CarEntity* car) { currentPlayerCar = car; }

    // The engine and nitrogen levels that the parts bought for a car and its fitted wheel add.
    static void GetCarPartsAndWheelAdditionEngineAndBoostLevel(int carId, int& engineLevel, int& boostLevel);

    // Road placement: each moves the second piece, without rotating it, so that one of its points lands on a point
    // of the first (GameUtilityRoadPlacement.cpp).
    static void AppendRoadSegment(const MainRoadSegmentEntity* prevRoadSegment, MainRoadSegmentEntity* backRoadSegment);
    static void AppendRoadSegmentAtLeft(const MainRoadSegmentEntity* road, MainRoadSegmentEntity* anotherRoad);
    static void AppendRoadSideEntityAtRight(const MainRoadSegmentEntity* road, SideRoadEntity* sideRoadEntity);
    static void AppendRoadSideEntityAtLeft(const MainRoadSegmentEntity* road, SideRoadEntity* sideRoadEntity);

private:
    static inline CarEntity* currentPlayerCar = nullptr;
};

}  // namespace game
