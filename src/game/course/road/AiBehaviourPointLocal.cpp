/*
 * Binds the six tuning values of an AI behaviour point to their asset field names.
 */
#include "game/course/road/AiBehaviourPointLocal.h"

#include "platform/assets/FieldDescription.h"

namespace game {

// The strings are the names used for the asset data, so renaming a member is harmless while
// changing a string breaks the match with existing assets.
void AiBehaviourPointLocal::Describe(platform::FieldSet<AiBehaviourPointLocal>& f) {
    f.Field("bestWheelScaleRange", &AiBehaviourPointLocal::bestWheelScaleRange)
        .Field("worstWheelScaleRange", &AiBehaviourPointLocal::worstWheelScaleRange)
        .Field("moderationWheelScaleRange", &AiBehaviourPointLocal::moderationWheelScaleRange)
        .Field("wheelScaleDurationRange", &AiBehaviourPointLocal::wheelScaleDurationRange)
        .Field("activeDistance", &AiBehaviourPointLocal::activeDistance)
        .Field("activePositionNormalized", &AiBehaviourPointLocal::activePositionNormalized);
}

}  // namespace game
