#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The garage with its car, wheel and part lists. For now only the form itself: it opens and closes and has no content
// of its own.
class GarageForm final : public GameUIFormLogicWithId<GarageForm> {
public:
    static void Describe(platform::FieldSet<GarageForm>& f);
};

}  // namespace game
