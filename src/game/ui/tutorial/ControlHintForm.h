#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The swipe hint of the first levels. For now only the form itself: it opens and closes and has no content of its own.
class ControlHintForm final : public GameUIFormLogicWithId<ControlHintForm> {
public:
    static void Describe(platform::FieldSet<ControlHintForm>& f);
};

}  // namespace game
