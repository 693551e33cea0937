#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The touch pad over the race. For now only the form itself: it opens and closes and has no content of its own.
class ControlForm final : public GameUIFormLogicWithId<ControlForm> {
public:
    static void Describe(platform::FieldSet<ControlForm>& f) { f.Base<GameUIFormLogic>(); }
};

}  // namespace game
