#pragma once

namespace game {

class CarEntity;
class CarInputBase;

// What the hints read of the running race.
struct TutorialRace {
    // The player's car, or null.
    static CarEntity* PlayerCar();
    // The player car's input (the wheel scale the player asks for), or null without a car or input.
    static const CarInputBase* PlayerInput();
    // The player's progress on the race road and on the finish road; false while nobody measures it.
    static bool PlayerProgress(float& inRace, float& inFinishRoad);
    // The player's progress on the race road, and on the finish road; -1 while nobody measures it.
    static float RaceProgress();
    static float FinishRoadProgress();
    // The race progress of the computer car furthest ahead, 0 without one.
    static float MaxAiProgressInRace();
    // Whether any wheel of the car touches the ground.
    static bool AnyWheelGrounded(const CarEntity& car);
};

}  // namespace game
