#pragma once

#include <optional>
#include <vector>

#include "game/course/movement/PathPointConfigs.h"
#include "game/course/road/RoadElement.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/splines/SplinePath.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class MovementBlockTrigger;

// A block that travels along its path in the physics step (to and fro on an open path, round a closed one),
// pausing and changing speed at configured points, optionally waiting for a trigger to start.
class MovementBlock final : public RoadElement {
public:
    platform::Rigidbody* Rigidbody() const { return rigidbody; }
    const platform::SplineSample& CurrentPathSample() const { return currentPathSample; }
    platform::SplineDirection CurrentMoveDirection() const { return currentMoveDirection; }
    float CurrentMoveSpeed() const { return currentMoveSpeed; }
    float StopTimer() const { return stopTimer; }
    bool TriggerActive() const { return triggerActive; }
    void SetTriggerActive(bool value) { triggerActive = value; }
    float PathTotalLength() const { return pathTotalLength; }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFixedUpdate(float elapseSeconds) override;
    void OnRoadPositionMoved() override;

    void CheckStopConfigPoint();
    void CheckSpeedOverrideConfigPoint();
    // Going forward the last config at or before the percent; going backward the first at or after it.
    const PathStopDurationConfig* GetLastStopConfigAtPosition(double percent) const;
    const PathSpeedOverrideConfig* GetLastSpeedOverrideConfigAtPosition(double percent) const;

    static void Describe(platform::FieldSet<MovementBlock>& f);

private:
    template <class Config>
    const Config* ConfigAt(const std::vector<Config>& configs, double percent) const;

    platform::SplinePath* pathSpline = nullptr;
    platform::Rigidbody* rigidbody = nullptr;
    float movementSpeed = 2.0f;
    platform::SplineDirection initialMoveDirection = platform::SplineDirection::Forward;
    std::vector<PathStopDurationConfig> pathStopDurationConfigs;
    std::vector<PathSpeedOverrideConfig> pathSpeedOverrideConfigs;
    platform::ObjectRef<MovementBlockTrigger> activeTrigger;
    bool triggerActive = false;
    float currentMoveSpeed = 0.0f;
    platform::Vector3 originLocalPosition;
    platform::Quaternion originLocalRotation;
    platform::ObjectRef<platform::Transform> originParent;
    platform::Vector3 originSplineLocalPosition;
    float pathTotalLength = 0.0f;
    platform::SplineDirection currentMoveDirection = platform::SplineDirection::Forward;
    float stopTimer = 0.0f;
    platform::SplineSample currentPathSample;
    std::optional<platform::SplineSample> prevPathSample;
};

}  // namespace game
