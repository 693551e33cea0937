/*
 * The per-frame update has an empty body, so it leaves detectedColliders as it was.
 */
#include "game/car/CarWheelCollisionBroadcast.h"

namespace game {

void CarWheelCollisionBroadcast::OnEntityUpdate(float, float) {}

}  // namespace game
