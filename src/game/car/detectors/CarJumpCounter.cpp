/*
 * Counts a jump in two stages: the car's inner jump event arms a flag, and a later update counts
 * it once CarStableDetector reports no grounded wheel. Without that detector the flag stays armed
 * and nothing is counted.
 */
#include "game/car/detectors/CarJumpCounter.h"

#include "game/car/detectors/CarStableDetector.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"

namespace game {

void CarJumpCounter::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    OwnerEntityType()->SubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                                 platform::EventHandler::Bind<&CarJumpCounter::OnCarJumped>(this));
}

void CarJumpCounter::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    OwnerEntityType()->UnSubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                                   platform::EventHandler::Bind<&CarJumpCounter::OnCarJumped>(this));
}

void CarJumpCounter::OnCarJumped(void*, const platform::GameEventArgs&) {
    isJumping = true;
}

void CarJumpCounter::OnEntityUpdate(float, float) {
    auto* detector = GetEntityComponent<CarStableDetector>(CarStableDetector::UniqueId());
    if (!isJumping || !detector || detector->HaveWheelGrounded()) return;
    // Clearing the flag makes one flight count once: two jump events before the wheels leave the
    // ground add 1, not 2.
    isJumping = false;
    ++jumpCount;
}

}  // namespace game
