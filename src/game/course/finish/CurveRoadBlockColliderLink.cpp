/*
 * Registers the owner field, so that a collider's block can be set in the asset data.
 */
#include "game/course/finish/CurveRoadBlockColliderLink.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void CurveRoadBlockColliderLink::Describe(platform::FieldSet<CurveRoadBlockColliderLink>& f) {
    f.Field("owner", &CurveRoadBlockColliderLink::owner);
}

}  // namespace game
