#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Rigidbody;
}

namespace game {

class AiBehaviourPointWorld;
class CarEntity;
class FinishRoadSegmentEntity;

// What the cars, the course and the forms read of the running race, and the two player actions they pass on.
// The race side implements it and sets it; the folders below the race read the race through it alone.
class IRaceState {
public:
    virtual ~IRaceState() = default;

    // The player's car (null without one) and the computer cars (null without a race car system).
    virtual CarEntity* PlayerCar() const = 0;
    virtual const std::vector<platform::ObjectRef<CarEntity>>* AiCars() const = 0;
    // The first car over the finish line of the race under way and its body, null until then.
    virtual CarEntity* WinningCar() const = 0;
    virtual platform::Rigidbody* WinningCarBody() const = 0;
    // The cars racing on main road 0 (right) or 1 (left), null without a race.
    virtual const std::vector<platform::ObjectRef<CarEntity>>* CarsOnMainRoad(int mainRoadIndex) const = 0;

    // The finish of main road 0 (right) or 1 (left), null when not built.
    virtual FinishRoadSegmentEntity* FinishRoad(int roadIndex) const = 0;
    // Whether the race's road exists, and the computer cars' behaviour point active at `position` on it.
    virtual bool HasRoad() const = 0;
    virtual const AiBehaviourPointWorld* ActiveAiBehaviourPoint(const platform::Vector3& position) const = 0;

    // How far the player's car and the computer cars have come (0..1 on the race road and on the finish road);
    // false while nobody measures it.
    virtual bool PlayerProgress(float& inRace, float& inFinishRoad) const = 0;
    virtual void AiProgress(std::vector<float>& inRace, std::vector<float>& inFinishRoad) const = 0;

    // The time-attack clock: whether the level has one, and the seconds left on it; after the finish, the
    // seconds the evaluation kept (false before).
    virtual bool HasTimeAttackClock() const = 0;
    virtual float TimeAttackRemainedSeconds() const = 0;
    virtual bool TimeAttackEvaluatedSeconds(float& remained) const = 0;

    // The road hides the side-road objects at these indices (a quality level's choice).
    virtual void HideSideRoadObjects(const std::vector<int>& indices) const = 0;

    // The restart button of the race display.
    virtual void RestartCurrentRace() const = 0;
    // The player's car becomes `carId` (the daily reward's car) in the running race.
    virtual void ChangePlayerCar(int carId) const = 0;

    // The race side's state, or null before it has set one.
    static const IRaceState* Current();
    static void Set(const IRaceState* state);
};

}  // namespace game
