#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The in-race display. For now only the form itself: it opens and closes and has no content of its own.
class RaceForm final : public GameUIFormLogicWithId<RaceForm> {
public:
    static void Describe(platform::FieldSet<RaceForm>& f) { f.Base<GameUIFormLogic>(); }
};

}  // namespace game
