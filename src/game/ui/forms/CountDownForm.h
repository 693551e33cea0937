#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The count-down before a race starts. For now only the form itself: it opens and closes and has no content of its own.
class CountDownForm final : public GameUIFormLogicWithId<CountDownForm> {
public:
    static void Describe(platform::FieldSet<CountDownForm>& f) { f.Base<GameUIFormLogic>(); }
};

}  // namespace game
