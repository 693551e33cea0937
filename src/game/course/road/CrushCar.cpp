/*
 * Reads only the base's fields; the crush list is runtime state.
 */
#include "game/course/road/CrushCar.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void CrushCar::Describe(platform::FieldSet<CrushCar>& f) {
    f.Base<RoadElement>();
}

}  // namespace game
