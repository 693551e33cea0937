#pragma once

#include "game/core/IRaceState.h"

namespace game {

// The race state as the race systems hold it: the car, road and progress systems, the time-attack clock and its
// evaluation, and GameUtility's stand-ins where a tool or a test drives a car without them.
class RaceStateOfSystems final : public IRaceState {
public:
    // Sets the one instance as the current race state; returns true (for static initialisers).
    static bool Install();

    CarEntity* PlayerCar() const override;
    CarEntity* WinningCar() const override;
    platform::Rigidbody* WinningCarBody() const override;
    const std::vector<platform::ObjectRef<CarEntity>>* AiCars() const override;
    FinishRoadSegmentEntity* FinishRoad(int roadIndex) const override;
    bool HasRoad() const override;
    const AiBehaviourPointWorld* ActiveAiBehaviourPoint(const platform::Vector3& position) const override;
    bool PlayerProgress(float& inRace, float& inFinishRoad) const override;
    void AiProgress(std::vector<float>& inRace, std::vector<float>& inFinishRoad) const override;
    bool HasTimeAttackClock() const override;
    float TimeAttackRemainedSeconds() const override;
    bool TimeAttackEvaluatedSeconds(float& remained) const override;
    const std::vector<platform::ObjectRef<CarEntity>>* CarsOnMainRoad(int mainRoadIndex) const override;
    void HideSideRoadObjects(const std::vector<int>& indices) const override;
    void RestartCurrentRace() const override;
    void ChangePlayerCar(int carId) const override;
};

}  // namespace game
