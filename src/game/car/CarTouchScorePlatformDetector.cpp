/*
 * Forwards attach and detach to the component base; the update, the collision handler and Touch
 * have empty bodies, so calling them changes nothing.
 */
#include "game/car/CarTouchScorePlatformDetector.h"

namespace game {

void CarTouchScorePlatformDetector::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
}
void CarTouchScorePlatformDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
}
void CarTouchScorePlatformDetector::OnEntityUpdate(float, float) {}
void CarTouchScorePlatformDetector::OnCarCollisionEnter(void*, const platform::GameEventArgs&) {}
void CarTouchScorePlatformDetector::Touch() {}

}  // namespace game
