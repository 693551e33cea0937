/*
 * Orbits the camera entity around its target, with a spin that a drag starts and each update
 * slows. Attaching fixes the starting direction and distance and subscribes to drag events. A drag
 * event just sets the speeds; OnEntityUpdate applies them, then zooms and places the camera. The
 * state is a direction from the target plus a distance, so the camera also follows a moving
 * target.
 */
#include "game/course/cameras/RotateCameraControl.h"

#include <algorithm>
#include <cmath>

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/events/PointerEventData.h"

namespace game {

namespace {
// Never crosses zero: 5 with a step of 2 gives 3, while -1 with a step of 2 gives 0.
float MoveTowardsZero(float value, float maxDelta) {
    return std::abs(value) <= maxDelta ? 0.0f : value - std::copysign(maxDelta, value);
}
}  // namespace

void RotateCameraControl::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    RotateLookCameraEntity* camera = OwnerEntityType();
    platform::Transform* target = camera ? camera->TargetTransform() : nullptr;
    if (!target) {
        // Leaves before subscribing, so subscribed stays false and the detach has nothing to undo.
        RemoveSelf();
        return;
    }
    platform::Transform* self = camera->transform();
    currentDistance = camera->InitialDistance();
    const platform::Vector3 offset = self->Position() - target->Position();
    // With the camera practically on the target there is no direction to normalize. It stays zero,
    // and OnEntityUpdate then skips the turn.
    currentOffsetDirection = offset.Magnitude() <= 1e-5f ? platform::Vector3() : offset.Normalized();
    self->SetPosition(target->Position() + currentOffsetDirection * currentDistance);
    if (platform::EventComponent* events = Framework::EventComponent()) {
        events->Subscribe(OnPlayerDraggingEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&RotateCameraControl::OnPlayerDragging>(this));
        subscribed = true;
    }
}

void RotateCameraControl::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    // Unsubscribes only after a successful subscribe, with the same id and bound method.
    if (!subscribed) return;
    subscribed = false;
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnPlayerDraggingEventArgs::UniqueId(),
                            platform::EventHandler::Bind<&RotateCameraControl::OnPlayerDragging>(this));
}

void RotateCameraControl::OnPlayerDragging(void*, const platform::GameEventArgs& e) {
    const auto* drag = OnPlayerDraggingEventArgs::From(e);
    RotateLookCameraEntity* camera = OwnerEntityType();
    if (!drag || !drag->PointerEventData() || !camera) return;
    const platform::Vector2 delta = drag->PointerEventData()->delta;
    // The drag counts as a fraction of the screen, so the speed does not depend on resolution: 108
    // pixels of 1080 at a rotate speed of 10 gives 1. It replaces the old speed rather than adding
    // to it.
    currentDragSpeed =
        platform::Vector2(delta.x / static_cast<float>(platform::Screen::Width()) * camera->DragRotateSpeed(),
                          delta.y / static_cast<float>(platform::Screen::Height()) * camera->DragRotateSpeed());
    // The faster axis reaches zero in exactly the stop time; the slower one gets there sooner.
    // Speeds 4 and 2 with a time of 2 slow by 2 per second and stop after 2 and 1 seconds. The
    // floor avoids dividing by zero.
    stopRotateSpeed = std::max(std::abs(currentDragSpeed.x), std::abs(currentDragSpeed.y)) /
                      std::max(camera->StopRotateTime(), 1e-6f);
}

void RotateCameraControl::OnEntityUpdate(float elapseSeconds, float) {
    RotateLookCameraEntity* camera = OwnerEntityType();
    platform::Transform* target = camera ? camera->TargetTransform() : nullptr;
    if (!target) return;
    // Per axis, so that a diagonal spin also stops within the stop time.
    const float step = stopRotateSpeed * elapseSeconds;
    currentDragSpeed =
        platform::Vector2(MoveTowardsZero(currentDragSpeed.x, step), MoveTowardsZero(currentDragSpeed.y, step));
    if (currentOffsetDirection.SqrMagnitude() > 0.0f) {
        const platform::Quaternion look =
            platform::Quaternion::LookRotation(currentOffsetDirection, platform::Vector3::up());
        // Applied on the right of look, the turn acts in the offset's own frame: vertical drag
        // pitches and horizontal drag yaws.
        const platform::Quaternion turn =
            platform::Quaternion::Euler(currentDragSpeed.y * elapseSeconds, currentDragSpeed.x * elapseSeconds, 0.0f);
        currentOffsetDirection = (look * turn) * platform::Vector3::forward();
    }
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    // A scroll of 1 at zoom speed 10 over 0.02 seconds moves the camera 0.2 closer. The distance
    // stops at 0, so it cannot pass through the target.
    if (mousePosition.x > 0.0f && mousePosition.x < w && mousePosition.y > 0.0f && mousePosition.y < h)
        currentDistance =
            std::max(0.0f, currentDistance - mouseScrollDelta.y * camera->ScrollZoomSpeed() * elapseSeconds);
    platform::Transform* self = camera->transform();
    self->SetPosition(target->Position() + currentOffsetDirection * currentDistance);
    // Must follow SetPosition, since the facing depends on where the camera now stands.
    self->LookAt(target->Position());
}

}  // namespace game
