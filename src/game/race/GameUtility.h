#pragma once

namespace game {

class CarEntity;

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

private:
    static inline CarEntity* currentPlayerCar = nullptr;
};

}  // namespace game
