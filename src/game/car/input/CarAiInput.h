#pragma once

#include "game/car/input/CarInputBase.h"
#include "game/course/road/AiBehaviourType.h"

namespace game {

class AiBehaviourPointWorld;

// A computer driver: picks wheel-scale targets from the course's behaviour points, by how it stands against the
// place it wants to hold relative to the player's car, and moves the scale towards them.
class CarAiInput final : public CarInputBase {
public:
    explicit CarAiInput(float preferDistanceZToPlayer) : preferDistanceZToPlayer(preferDistanceZToPlayer) {}

    void OnComponentAttach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    float PreferDistanceZToPlayer() const { return preferDistanceZToPlayer; }
    AiBehaviourType CurrentBehaviourType() const { return currentBehaviourType; }
    float CurrentWheelScaleTarget() const { return currentWheelScaleTarget; }
    float CurrentWheelScaleChangeDuration() const { return currentWheelScaleChangeDuration; }
    float WheelTargetScaleChangeInterval() const { return wheelTargetScaleChangeInterval; }

    void UpdateBehaviourType();
    void UpdatePreferWheelScale(float elapseSeconds, float& preferWheelScale, float& wheelScaleDuration);

private:
    float DrawTarget(const AiBehaviourPointWorld& point) const;

    float preferDistanceZToPlayer;
    const AiBehaviourPointWorld* currentBehaviourPoint = nullptr;
    float wheelTargetScaleChangeInterval = 1.0f;
    float wheelTargetScaleChangeTimer = 0.0f;
    float currentWheelScaleTarget = 0.5f;
    float currentWheelScaleChangeDuration = 1.0f;
    float prevWheelScaleNormalized = 0.5f;
    AiBehaviourType currentBehaviourType = AiBehaviourType::Professional;
};

}  // namespace game
