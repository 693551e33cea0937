/*
 * Moves a body along a spline in the physics step, with pauses and speed changes at points of the
 * path. OnInit saves the starting hierarchy, OnRoadPositionMoved detaches the path and sets the
 * block on it, OnFixedUpdate advances it, and OnHide puts everything back for the next show. The
 * current and previous path samples carry the motion from step to step, and comparing them shows
 * when a configured point has just been passed.
 */
#include "game/course/movement/MovementBlock.h"

#include "game/course/movement/MovementBlockTrigger.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void MovementBlock::Describe(platform::FieldSet<MovementBlock>& f) {
    f.Base<RoadElement>()
        .Field("pathSpline", &MovementBlock::pathSpline)
        .Field("rigidbody", &MovementBlock::rigidbody)
        .Field("movementSpeed", &MovementBlock::movementSpeed)
        .Field("initialMoveDirection", &MovementBlock::initialMoveDirection)
        .Field("pathStopDurationConfigs", &MovementBlock::pathStopDurationConfigs)
        .Field("pathSpeedOverrideConfigs", &MovementBlock::pathSpeedOverrideConfigs)
        .Field("activeTrigger", &MovementBlock::activeTrigger);
}

void MovementBlock::OnInit() {
    RoadElement::OnInit();
    // Saved before the path is detached or the block moves; OnHide restores from these values.
    originParent = cacheTransform->Parent();
    originLocalPosition = cacheTransform->LocalPosition();
    originLocalRotation = cacheTransform->LocalRotation();
    if (!pathSpline) return;
    originSplineLocalPosition = pathSpline->transform()->LocalPosition();
    pathTotalLength = pathSpline->Length(0.0, 1.0);
}

void MovementBlock::OnShow() {
    RoadElement::OnShow();
    if (activeTrigger) activeTrigger->Subscribe(this);
    // PhysicHandleMovementBlockAssemble disables a block when it releases it to physics, so each
    // show has to enable it again.
    SetEnabled(true);
}

void MovementBlock::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    if (!pathSpline || !rigidbody) return;
    // The path stays where the road put it while the block travels along it.
    pathSpline->transform()->SetParent(nullptr, true);
    pathSpline->Rebuild();
    // The block starts from the path sample found for its present position, not from the start of
    // the path. The spline is rebuilt first so that this sample fits where the path now lies.
    currentPathSample = pathSpline->Project(rigidbody->Position());
    rigidbody->SetPosition(currentPathSample.position);
    currentMoveDirection = initialMoveDirection;
    currentMoveSpeed = movementSpeed;
}

void MovementBlock::OnFixedUpdate(float elapseSeconds) {
    RoadElement::OnFixedUpdate(elapseSeconds);
    if (!Enabled() || !isPositionMoved || !pathSpline || !rigidbody) return;
    if (activeTrigger && !triggerActive) return;
    // The step that uses up the timer still doesn't move the block: a pause of 0.05 s at 0.02 s
    // steps takes three steps, and motion resumes on the fourth.
    if (stopTimer > 0.0f) {
        stopTimer -= elapseSeconds;
        if (prevPathSample) prevPathSample = currentPathSample;
        return;
    }
    const double percent =
        pathSpline->Travel(currentPathSample.percent, currentMoveSpeed * elapseSeconds, currentMoveDirection);
    currentPathSample = pathSpline->Evaluate(percent);
    rigidbody->MovePosition(currentPathSample.position);
    // Both checks need the new sample and the old one, so they run before prevPathSample is
    // overwritten. They also run before the direction can turn, since ConfigAt picks by direction.
    CheckStopConfigPoint();
    CheckSpeedOverrideConfigPoint();
    if (!pathSpline->IsClosed()) {
        if (currentMoveDirection == platform::SplineDirection::Backward && currentPathSample.percent <= 0.0)
            currentMoveDirection = platform::SplineDirection::Forward;
        else if (currentMoveDirection == platform::SplineDirection::Forward && currentPathSample.percent >= 1.0)
            currentMoveDirection = platform::SplineDirection::Backward;
    }
    prevPathSample = currentPathSample;
}

// The configs must be sorted by rising positionPercent, as the scan returns its first match. With
// points at 0.2 and 0.6 and the block at 0.5, going forward gives 0.2 and going backward gives
// 0.6.
template <class Config>
const Config* MovementBlock::ConfigAt(const std::vector<Config>& configs, double percent) const {
    if (currentMoveDirection == platform::SplineDirection::Forward) {
        for (std::size_t i = configs.size(); i-- > 0;)
            if (configs[i].positionPercent <= percent) return &configs[i];
        return nullptr;
    }
    for (const Config& c : configs)
        if (c.positionPercent >= percent) return &c;
    return nullptr;
}

const PathStopDurationConfig* MovementBlock::GetLastStopConfigAtPosition(double percent) const {
    return ConfigAt(pathStopDurationConfigs, percent);
}

const PathSpeedOverrideConfig* MovementBlock::GetLastSpeedOverrideConfigAtPosition(double percent) const {
    return ConfigAt(pathSpeedOverrideConfigs, percent);
}

void MovementBlock::CheckStopConfigPoint() {
    if (pathStopDurationConfigs.empty()) return;
    const PathStopDurationConfig* c = GetLastStopConfigAtPosition(currentPathSample.percent);
    // A point counts as passed when the two samples select different configs. With a point at 0.5,
    // moving from 0.49 to 0.51 goes from null to that config and starts the pause; the next step
    // finds the same config twice and does nothing. With no previous sample, a point already
    // behind the block takes effect on the first step.
    const PathStopDurationConfig* p = prevPathSample ? GetLastStopConfigAtPosition(prevPathSample->percent) : nullptr;
    if (c && c != p) stopTimer = c->stopDuration;
}

void MovementBlock::CheckSpeedOverrideConfigPoint() {
    if (pathSpeedOverrideConfigs.empty()) return;
    const PathSpeedOverrideConfig* c = GetLastSpeedOverrideConfigAtPosition(currentPathSample.percent);
    const PathSpeedOverrideConfig* p =
        prevPathSample ? GetLastSpeedOverrideConfigAtPosition(prevPathSample->percent) : nullptr;
    // The new speed also holds after the block turns round, until another point changes it or
    // OnRoadPositionMoved restores movementSpeed.
    if (c && c != p) currentMoveSpeed = c->overrideSpeed;
}

void MovementBlock::OnHide() {
    RoadElement::OnHide();
    // The parent comes first because the saved position and rotation are relative to it.
    cacheTransform->SetParent(originParent, false);
    cacheTransform->SetLocalPosition(originLocalPosition);
    cacheTransform->SetLocalRotation(originLocalRotation);
    if (pathSpline) {
        pathSpline->transform()->SetParent(cacheTransform, false);
        pathSpline->transform()->SetLocalPosition(originSplineLocalPosition);
    }
    // A released block was left to physics as a non-kinematic body; path motion needs it kinematic
    // again.
    if (rigidbody) rigidbody->SetIsKinematic(true);
    prevPathSample.reset();
    stopTimer = 0.0f;
    if (activeTrigger) activeTrigger->UnSubscribe(this);
    triggerActive = false;
}

}  // namespace game
