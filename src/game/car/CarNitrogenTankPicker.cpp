/*
 * The update does nothing and ignores both its time arguments.
 */
#include "game/car/CarNitrogenTankPicker.h"

namespace game {

void CarNitrogenTankPicker::OnEntityUpdate(float, float) {}

}  // namespace game
