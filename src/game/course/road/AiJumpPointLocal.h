/*
 * Holds the template data of a jump place: a position relative to the piece, a speed range and one
 * jump probability per behaviour type. Describe opens the private fields to the asset reader; the
 * accessors only read them.
 */
#pragma once

#include "game/core/utility/RangeFloat.h"
#include "game/course/road/RangeFloatField.h"
#include "platform/assets/FieldSet.h"

namespace game {

// A place where an AI car may jump (data only: no piece lists one yet).
class AiJumpPointLocal {
public:
    float ActivePositionNormalized() const { return activePositionNormalized; }
    const Number::RangeFloat& JumpSpeedRange() const { return jumpSpeedRange; }
    float ClumsyAiJumpProbability() const { return clumsyAiJumpProbability; }
    float ModerationAiJumpProbability() const { return moderationAiJumpProbability; }
    float ProfessionalAiJumpProbability() const { return professionalAiJumpProbability; }

    static void Describe(platform::FieldSet<AiJumpPointLocal>& f);

private:
    float activePositionNormalized = 0.0f;
    Number::RangeFloat jumpSpeedRange{5.0f, 15.0f};
    // AiJumpPointWorld compares such values with a draw in 0..1, so 0.1 means about one jump in
    // ten draws.
    float clumsyAiJumpProbability = 0.1f;
    float moderationAiJumpProbability = 0.5f;
    float professionalAiJumpProbability = 0.8f;
};

}  // namespace game
