#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The offer to try a better car for one race. For now only the form itself: it opens and closes and has no content of
// its own.
class TryCarForm final : public GameUIFormLogicWithId<TryCarForm> {
public:
    static void Describe(platform::FieldSet<TryCarForm>& f);
};

}  // namespace game
