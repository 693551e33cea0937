#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The result of a normal race. For now only the form itself: it opens and closes and has no content of its own.
class NormalRaceEvaluationForm final : public GameUIFormLogicWithId<NormalRaceEvaluationForm> {
public:
    static void Describe(platform::FieldSet<NormalRaceEvaluationForm>& f) { f.Base<GameUIFormLogic>(); }
};

}  // namespace game
