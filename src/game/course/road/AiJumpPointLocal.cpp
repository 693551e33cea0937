/*
 * Binds the fields of a jump point to their names in a template.
 */
#include "game/course/road/AiJumpPointLocal.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void AiJumpPointLocal::Describe(platform::FieldSet<AiJumpPointLocal>& f) {
    // The speed range is read by ReadField in RangeFloatField.h, so {"max": 20} alone gives 5..20
    // with the default lower bound.
    f.Field("activePositionNormalized", &AiJumpPointLocal::activePositionNormalized)
        .Field("jumpSpeedRange", &AiJumpPointLocal::jumpSpeedRange)
        .Field("clumsyAiJumpProbability", &AiJumpPointLocal::clumsyAiJumpProbability)
        .Field("moderationAiJumpProbability", &AiJumpPointLocal::moderationAiJumpProbability)
        .Field("professionalAiJumpProbability", &AiJumpPointLocal::professionalAiJumpProbability);
}

}  // namespace game
