/*
 * Ties the field names "frontShaft" and "backShaft" to the two shaft references of the component.
 */
#include "game/car/wheels/CarSuspensionBone.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void CarSuspensionBone::Describe(platform::FieldSet<CarSuspensionBone>& f) {
    f.Field("frontShaft", &CarSuspensionBone::frontShaft).Field("backShaft", &CarSuspensionBone::backShaft);
}

}  // namespace game
