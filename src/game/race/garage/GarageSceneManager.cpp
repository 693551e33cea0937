/*
 * Turns horizontal drags into rotation of the turntable and lets it run down after release. The
 * drag handler moves the angle directly and derives a speed and a deceleration from the same
 * movement; Update applies the angle and, in frames without a drag, carries the spin on. The two
 * meet in isDragging, which the handler sets and Update clears.
 */
#include "game/race/garage/GarageSceneManager.h"

#include "platform/assets/FieldDescription.h"

#include <cmath>

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace game {

using platform::EventHandler;

void GarageSceneManager::Awake() {
    instance = this;
    if (carPoint) originCarPointRotation = carPoint->Rotation();
}

void GarageSceneManager::OnEnable() {
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnPlayerDraggingEventArgs::UniqueId(),
                          EventHandler::Bind<&GarageSceneManager::OnPlayerDragging>(this));
}

void GarageSceneManager::OnDisable() {
    // At shutdown the event component may already be gone, so nothing is unsubscribed.
    if (platform::Application::IsQuitting()) return;
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnPlayerDraggingEventArgs::UniqueId(),
                            EventHandler::Bind<&GarageSceneManager::OnPlayerDragging>(this));
}

void GarageSceneManager::OnDestroy() {
    // A newer instance may have taken the slot in its Awake; it must not be cleared by the old
    // one.
    if (instance == this) instance = nullptr;
}

void GarageSceneManager::OnPlayerDragging(void*, const platform::GameEventArgs& e) {
    const auto* drag = dynamic_cast<const OnPlayerDraggingEventArgs*>(&e);
    if (!drag || !drag->PointerEventData()) return;
    const float dx = drag->PointerEventData()->delta.x;
    const float dt = platform::Time::DeltaTime();
    // The pointer delta is already a distance, so it is not scaled by the frame time. With the
    // default speed of 10, a delta of 3 adds 30 degrees.
    currentRotateAngle += dx * dragRotateSpeed;
    // Those 30 degrees in a frame of 0.02 s give 1500 degrees per second. With a stop duration of
    // 1 s the deceleration is 1500 per second squared, so any release speed runs out in the same
    // time. A zero frame time gives no spin instead of a division by zero.
    currentRotateSpeed = dt > 0.0f ? dragRotateSpeed * dx / dt : 0.0f;
    stopRotateDeltaSpeed = rotateStopDuration > 0.0f ? std::fabs(currentRotateSpeed) / rotateStopDuration : 0.0f;
    isDragging = true;
}

void GarageSceneManager::Update() {
    const float dt = platform::Time::DeltaTime();
    // In a drag frame the handler has already moved the angle; adding the spin would count the
    // movement twice.
    if (!isDragging) {
        currentRotateAngle += currentRotateSpeed * dt;
        currentRotateSpeed = platform::Mathf::MoveTowards(currentRotateSpeed, 0.0f, stopRotateDeltaSpeed * dt);
    }
    // Built from the starting rotation each frame, so rounding errors do not pile up. Multiplying
    // on the left turns about the world's vertical axis, however the point itself is tilted.
    if (carPoint)
        carPoint->SetRotation(platform::Quaternion::AngleAxis(currentRotateAngle, platform::Vector3::down()) *
                              originCarPointRotation);
    // Has to be set anew by each frame's drag event; a frame without one counts as released.
    isDragging = false;
}

void GarageSceneManager::Describe(platform::FieldSet<GarageSceneManager>& f) {
    f.Field("carPoint", &GarageSceneManager::carPoint)
        .Field("camera", &GarageSceneManager::camera)
        .Field("dragRotateSpeed", &GarageSceneManager::dragRotateSpeed)
        .Field("rotateStopDuration", &GarageSceneManager::rotateStopDuration);
}

}  // namespace game
