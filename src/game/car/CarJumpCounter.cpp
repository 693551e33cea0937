/*
 * Passes attach and detach on to the component base, while the update and the jump handler do
 * nothing.
 */
#include "game/car/CarJumpCounter.h"

namespace game {

void CarJumpCounter::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
}
void CarJumpCounter::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
}
void CarJumpCounter::OnEntityUpdate(float, float) {}
void CarJumpCounter::OnCarJumped(void*, const platform::GameEventArgs&) {}

}  // namespace game
