/*
 * The fixed update does nothing and ignores both its arguments.
 */
#include "game/car/CarFinishJumpLineDetector.h"

namespace game {

void CarFinishJumpLineDetector::OnEntityFixedUpdate(float, float) {}

}  // namespace game
