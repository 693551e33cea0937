/*
 * Decides by a single random draw whether an AI car of a given behaviour type jumps here.
 */
#include "game/course/road/AiJumpPointWorld.h"

#include <string>

#include "game/core/utility/ArgumentException.h"
#include "platform/engine/Random.h"

namespace game {

bool AiJumpPointWorld::CheckIsNeedJump(AiBehaviourType aiBehaviourType) const {
    // Each call draws afresh, so asking repeatedly at one point raises the chance of a jump.
    const float draw = platform::Random::Range(0.0f, 1.0f);
    switch (aiBehaviourType) {
        case AiBehaviourType::Professional:
            return draw <= professionalAiJumpProbability;
        case AiBehaviourType::Clumsy:
            return draw <= clumsyAiJumpProbability;
        case AiBehaviourType::Moderation:
            return draw <= moderationAiJumpProbability;
    }
    // Reached only by a value outside the enum, such as a cast 3.
    throw ArgumentOutOfRangeException("aiBehaviourType: " + std::to_string(static_cast<int>(aiBehaviourType)));
}

}  // namespace game
