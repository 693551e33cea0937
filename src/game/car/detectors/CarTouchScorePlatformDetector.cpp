/*
 * Detects the first contact with a score platform along two paths: polling the wheels' ground hits
 * each frame, and listening for collision events for the car's other colliders. Both end in Touch,
 * which freezes the wheel size, adds CarFinalScorePlatformDetector and removes this component. The
 * touched flag is shared by both paths, so whichever comes first wins and the other does nothing.
 */
#include "game/car/detectors/CarTouchScorePlatformDetector.h"

#include <memory>

#include "game/car/detectors/CarFinalScorePlatformDetector.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/Framework.h"
#include "game/core/GameTag.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

namespace {

bool IsScorePlatform(const platform::Collider* collider) {
    return collider && collider->gameObject()->CompareTag(GameTag::ScorePlatform);
}

}  // namespace

void CarTouchScorePlatformDetector::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    // Reset before subscribing, so an event from the new attachment never meets an old flag.
    touched = false;
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnCarCollisionEnterEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&CarTouchScorePlatformDetector::OnCarCollisionEnter>(this));
}

void CarTouchScorePlatformDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnCarCollisionEnterEventArgs::UniqueId(),
                            platform::EventHandler::Bind<&CarTouchScorePlatformDetector::OnCarCollisionEnter>(this));
}

void CarTouchScorePlatformDetector::OnEntityUpdate(float, float) {
    for (platform::WheelCollider* wheel : OwnerEntityType()->Wheels()->AllPhysicsWheels()) {
        // Checked inside the loop because Touch may have run for the previous wheel; without it,
        // two wheels landing in the same frame would add two final detectors.
        if (touched) return;
        if (wheel && wheel->IsGrounded() && IsScorePlatform(wheel->GroundHit().collider)) Touch();
    }
}

void CarTouchScorePlatformDetector::OnCarCollisionEnter(void*, const platform::GameEventArgs& e) {
    const auto* args = OnCarCollisionEnterEventArgs::From(e);
    // The event is global and also reports other cars' collisions, so the sender's car must be
    // compared with the owner.
    if (touched || !Available() || !args || args->CarEntity() != OwnerEntityType()) return;
    const platform::Collision* collision = args->Collision();
    if (!collision) return;
    platform::Collider* other = collision->collider();
    const bool onPlatform =
        other ? IsScorePlatform(other)
              : collision->gameObject() && collision->gameObject()->CompareTag(GameTag::ScorePlatform);
    if (onPlatform) Touch();
}

void CarTouchScorePlatformDetector::Touch() {
    // Set before any component is changed, so a contact reported from here on is ignored.
    touched = true;
    // The wheels keep the size they landed with.
    RemoveEntityComponent(CarInputBase::UniqueId());
    // Input goes as well as the size control, so the player can no longer steer the outcome after
    // landing.
    RemoveEntityComponent(CarWheelSizeControl::UniqueId());
    AddEntityComponent(std::make_shared<CarFinalScorePlatformDetector>());
    RemoveSelf();
}

}  // namespace game
