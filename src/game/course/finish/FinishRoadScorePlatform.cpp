/*
 * Runs a score platform with two side walls that break independently. RecordRigidbodies comes
 * first and stores the whole state, ResetPlatform returns to it, and CheckCollision bursts a wall
 * when a car enters its volume. The two break flags tie this together: they stop a second release
 * and take broken walls out of the box that EncloseWholeWalls builds.
 */
#include "game/course/finish/FinishRoadScorePlatform.h"

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <string>

#include "game/core/GameLayer.h"
#include "game/course/finish/BreakApart.h"
#include "platform/text3d/Text3D.h"

namespace game {

void FinishRoadScorePlatform::Describe(platform::FieldSet<FinishRoadScorePlatform>& f) {
    f.Field("scoreText", &FinishRoadScorePlatform::scoreText)
        .Field("wallRoot", &FinishRoadScorePlatform::wallRoot)
        .Field("rightWallRigidbodies", &FinishRoadScorePlatform::rightWallRigidbodies)
        .Field("rightWallColliders", &FinishRoadScorePlatform::rightWallColliders)
        .Field("leftWallRigidbodies", &FinishRoadScorePlatform::leftWallRigidbodies)
        .Field("leftWallColliders", &FinishRoadScorePlatform::leftWallColliders)
        .Field("blockMass", &FinishRoadScorePlatform::blockMass)
        .Field("rightWallTriggerVolumeHandler", &FinishRoadScorePlatform::rightWallTriggerVolumeHandler)
        .Field("leftWallTriggerVolumeHandler", &FinishRoadScorePlatform::leftWallTriggerVolumeHandler);
}

void FinishRoadScorePlatform::RecordRigidbodies() {
    // Both walls go into one list, so a single handle records and restores them together.
    std::vector<platform::Rigidbody*> bodies(rightWallRigidbodies.begin(), rightWallRigidbodies.end());
    bodies.insert(bodies.end(), leftWallRigidbodies.begin(), leftWallRigidbodies.end());
    rigidbodiesHandle.RecordRigidbodies(bodies);
    rigidbodiesHandle.SetLayers(GameLayer::Default);
    // The wall colliders are switched on when a car bursts them: their parts are made now.
    for (platform::Rigidbody* body : bodies)
        if (body) platform::Physics::Prebuild(body->gameObject());
}

void FinishRoadScorePlatform::ResetPlatform() {
    // Undoes what a burst changed: the bodies go back to their recorded state and the wall
    // colliders are switched off again.
    rigidbodiesHandle.ResetRigidbodies(true);
    BreakApart::EnableColliders(leftWallColliders, false);
    BreakApart::EnableColliders(rightWallColliders, false);
    // With the flags cleared, CheckCollision tests both walls again.
    rightWallBreak = false;
    leftWallBreak = false;
}

void FinishRoadScorePlatform::SetScore(int value) {
    score = value;
    // The score is kept even when there is no text to show it.
    if (scoreText) scoreText->SetText(std::to_string(value));
}

void FinishRoadScorePlatform::CheckCollision() {
    // A broken wall is not queried again. If a car hits the right wall, this call sets its flag
    // and the next call tests only the left one; both can also break in the same call.
    if (!rightWallBreak)
        rightWallBreak = CheckWall(rightWallTriggerVolumeHandler, rightWallRigidbodies, rightWallColliders);
    if (!leftWallBreak) leftWallBreak = CheckWall(leftWallTriggerVolumeHandler, leftWallRigidbodies, leftWallColliders);
}

void FinishRoadScorePlatform::EncloseWholeWalls(platform::Vector3& lo, platform::Vector3& hi) const {
    // Only walls still standing widen the box. With both broken, lo and hi stay as the caller
    // passed them, so this platform adds nothing to the area to watch.
    if (!rightWallBreak) BreakApart::Enclose(rightWallTriggerVolumeHandler, lo, hi);
    if (!leftWallBreak) BreakApart::Enclose(leftWallTriggerVolumeHandler, lo, hi);
}

bool FinishRoadScorePlatform::CheckWall(platform::Transform* volume,
                                        const std::vector<platform::ObjectRef<platform::Rigidbody>>& bodies,
                                        const std::vector<platform::ObjectRef<platform::Collider>>& colliders) {
    // A wall without a volume gives false every time and so stays whole.
    if (!BreakApart::CarInside(volume, cacheColliders)) return false;
    BreakApart::Release(bodies, colliders);
    // The caller stores this as the wall's break flag, which keeps Release to once per reset.
    return true;
}

}  // namespace game
