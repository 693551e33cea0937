/*
 * The per-frame update is an empty override, so running it has no effect.
 */
#include "game/car/CarWheelCrushCar.h"

namespace game {

void CarWheelCrushCar::OnEntityUpdate(float, float) {}

}  // namespace game
