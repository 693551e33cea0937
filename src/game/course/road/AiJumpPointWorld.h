#pragma once

#include "game/core/utility/RangeFloat.h"
#include "game/course/road/AiBehaviourType.h"

namespace game {

// A jump place of a placed piece.
class AiJumpPointWorld {
public:
    AiJumpPointWorld(float activePositionZ, float clumsyAiJumpProbability, float moderationAiJumpProbability,
                     float professionalAiJumpProbability, Number::RangeFloat jumpSpeedRange)
        : activePositionZ(activePositionZ),
          jumpSpeedRange(jumpSpeedRange),
          clumsyAiJumpProbability(clumsyAiJumpProbability),
          moderationAiJumpProbability(moderationAiJumpProbability),
          professionalAiJumpProbability(professionalAiJumpProbability) {}

    // A draw in 0..1 at most the probability of that behaviour.
    bool CheckIsNeedJump(AiBehaviourType aiBehaviourType) const;

    float activePositionZ;
    Number::RangeFloat jumpSpeedRange;
    float clumsyAiJumpProbability;
    float moderationAiJumpProbability;
    float professionalAiJumpProbability;
};

}  // namespace game
