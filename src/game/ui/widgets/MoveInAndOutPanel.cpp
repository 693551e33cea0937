/*
 * Each move runs as a coroutine that tweens the root's local position and waits for the tween to
 * end. MoveIn and MoveOut share it and differ in start position, target, time and ease. isMoving
 * is set when the coroutine body begins and cleared after the callback or on disable.
 */
#include "game/ui/widgets/MoveInAndOutPanel.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// A point's world position in the local space of the root's parent, where the root's local position lives.
platform::Vector3 InRootParentSpace(platform::Transform* root, platform::Transform* point) {
    const platform::Vector3 world = point->Position();
    platform::Transform* parent = root->Parent();
    // For a parent at (10, 0, 0), unrotated and unscaled, a point at world (15, 0, 0) becomes (5,
    // 0, 0). A root without a parent has equal local and world space.
    return parent ? parent->InverseTransformPoint(world) : world;
}
}  // namespace

void MoveInAndOutPanel::MoveIn(std::function<void()> onComplete) {
    StopAllCoroutines();
    StartCoroutine(MoveCoroutine(true, std::move(onComplete)));
}

void MoveInAndOutPanel::MoveOut(std::function<void()> onComplete) {
    StopAllCoroutines();
    StartCoroutine(MoveCoroutine(false, std::move(onComplete)));
}

void MoveInAndOutPanel::OnDisable() {
    // A coroutine cut short never reaches its last line, so the flag is cleared here too.
    isMoving = false;
}

platform::Routine MoveInAndOutPanel::MoveCoroutine(bool moveIn, std::function<void()> onComplete) {
    isMoving = true;
    if (rootTransform && insidePoint && outsidePoint) {
        // A tween left from an earlier move would otherwise keep writing the same local position
        // as the new one.
        platform::Tweens::Kill(rootTransform);
        const platform::Vector3 outside = InRootParentSpace(rootTransform, outsidePoint);
        platform::Tween move;
        if (moveIn) {
            rootTransform->SetLocalPosition(outside);
            move = platform::Tweens::LocalMove(rootTransform, InRootParentSpace(rootTransform, insidePoint), moveInTime)
                       .SetEase(moveInEaseType);
        } else {
            move = platform::Tweens::LocalMove(rootTransform, outside, moveOutTime).SetEase(moveOutEaseType);
        }
        co_yield platform::Tween::WaitForCompletion(move);
    }
    // If one of the three references is unset, the slide is skipped and the callback still runs.
    if (onComplete) onComplete();
    isMoving = false;
}

}  // namespace game

namespace game {

void MoveInAndOutPanel::Describe(platform::FieldSet<MoveInAndOutPanel>& f) {
    f.Field("rootTransform", &MoveInAndOutPanel::rootTransform)
        .Field("insidePoint", &MoveInAndOutPanel::insidePoint)
        .Field("outsidePoint", &MoveInAndOutPanel::outsidePoint)
        .Field("moveInTime", &MoveInAndOutPanel::moveInTime)
        .Field("moveInEaseType", &MoveInAndOutPanel::moveInEaseType)
        .Field("moveOutTime", &MoveInAndOutPanel::moveOutTime)
        .Field("moveOutEaseType", &MoveInAndOutPanel::moveOutEaseType);
}

}  // namespace game
