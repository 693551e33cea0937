/*
 * Names the behaviour types by which AiJumpPointWorld picks a jump probability.
 */
#pragma once

namespace game {

enum class AiBehaviourType { Professional = 0, Clumsy = 1, Moderation = 2 };

}  // namespace game
