#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The result of a time-attack race. For now only the form itself: it opens and closes and has no content of its own.
class TimeAttackRaceEvaluationForm final : public GameUIFormLogicWithId<TimeAttackRaceEvaluationForm> {
public:
    static void Describe(platform::FieldSet<TimeAttackRaceEvaluationForm>& f) { f.Base<GameUIFormLogic>(); }
};

}  // namespace game
