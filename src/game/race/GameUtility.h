#pragma once

#include <vector>

#include "game/data/GameDataSystem.h"
#include "platform/engine/Object.h"

namespace game {

class CarEntity;
class FinishRoadSegmentEntity;
class MainRoadSegmentEntity;
class SideRoadEntity;
class StartRoadSegmentEntity;

// Race-wide helpers.
class GameUtility {
public:
    static constexpr int LoopRaceCount = GameDataSystem::RaceLoopLength;

    // The fifth level of every loop is a finale.
    static bool IsFinaleRaceLevel(int level) { return (level - 1) % LoopRaceCount == LoopRaceCount - 1; }

    // Coins to raise a player property from `propertyLevel`: the price in the upgrade table's row at that position,
    // the last row's beyond the table.
    static int GetPropertyUpgradePrice(int propertyLevel);

    // The garage's way back to the race; throws when called outside the garage.
    static void GotoRaceScene();

    // The race car system's player car, or null. Without a race car system, a car registered with
    // SetCurrentPlayerCar (tools and tests that drive a car without a level).
    static CarEntity* GetCurrentPlayerCar();
    static void SetCurrentPlayerCar(CarEntity* car);
    // The race car system's computer cars, or null.
    static const std::vector<platform::ObjectRef<CarEntity>>* GetAiCars();
    // The cars on main road 0 (right) or any other index (left), or null without a race main system.
    static const std::vector<platform::ObjectRef<CarEntity>>* GetCarsOnMainRoad(int mainRoadIndex);
    // The in-race system's winner, or null.
    static CarEntity* GetWinningCarInCurrentRace();
    // The restart button: reports the abandoned race, reloads the level, then maybe an interstitial.
    static void RestartCurrentRaceAsync();

    // The engine and nitrogen levels that the parts bought for a car and its fitted wheel add.
    static void GetCarPartsAndWheelAdditionEngineAndBoostLevel(int carId, int& engineLevel, int& boostLevel);

    // Road placement: each moves the second piece, without rotating it, so that one of its points lands on a point
    // of the first (GameUtilityRoadPlacement.cpp).
    static void AppendRoadSegment(const MainRoadSegmentEntity* prevRoadSegment, MainRoadSegmentEntity* backRoadSegment);
    static void AppendRoadSegmentAtLeft(const MainRoadSegmentEntity* road, MainRoadSegmentEntity* anotherRoad);
    static void AppendRoadSideEntityAtRight(const MainRoadSegmentEntity* road, SideRoadEntity* sideRoadEntity);
    static void AppendRoadSideEntityAtLeft(const MainRoadSegmentEntity* road, SideRoadEntity* sideRoadEntity);

    // How far a car has come, 0..1, on the race road (start line to the finish line) and on the finish road
    // (finish line to the jump line). Only z counts, so cars on the left road of a finale measure against the right
    // road. The course comes from GetStartRoadSegment and GetFinishRoadSegment(0) (GameUtilityRaceProgress.cpp).
    static void GetCarRaceProgress(const CarEntity* car, float& progressInRaceRoad, float& progressInFinishRoad);
    static void GetCarRaceProgress(const CarEntity* car, const StartRoadSegmentEntity& start,
                                   const FinishRoadSegmentEntity& finish, float& progressInRaceRoad,
                                   float& progressInFinishRoad);

    // The course of the running race: the road system's, or else one built without it (tools, tests) and
    // registered with SetRaceRoad.
    static StartRoadSegmentEntity* GetStartRoadSegment();
    static FinishRoadSegmentEntity* GetFinishRoadSegment(int roadIndex);
    static void SetRaceRoad(StartRoadSegmentEntity* start, FinishRoadSegmentEntity* rightFinish,
                            FinishRoadSegmentEntity* leftFinish = nullptr);

private:
    static inline platform::ObjectRef<CarEntity> currentPlayerCar;
};

}  // namespace game
