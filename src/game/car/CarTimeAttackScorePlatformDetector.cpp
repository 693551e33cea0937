/*
 * Attach and detach go straight to the component base, and the per-frame update has an empty body.
 */
#include "game/car/CarTimeAttackScorePlatformDetector.h"

namespace game {

void CarTimeAttackScorePlatformDetector::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
}
void CarTimeAttackScorePlatformDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
}
void CarTimeAttackScorePlatformDetector::OnEntityUpdate(float, float) {}

}  // namespace game
