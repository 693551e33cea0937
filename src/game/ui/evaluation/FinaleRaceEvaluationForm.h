#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The result of a finale race. For now only the form itself: it opens and closes and has no content of its own.
class FinaleRaceEvaluationForm final : public GameUIFormLogicWithId<FinaleRaceEvaluationForm> {
public:
    static void Describe(platform::FieldSet<FinaleRaceEvaluationForm>& f) { f.Base<GameUIFormLogic>(); }
};

}  // namespace game
