#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The overlay that points at a control of another form. For now only the form itself: it opens and closes and has no
// content of its own.
class GuideForm final : public GameUIFormLogicWithId<GuideForm> {
public:
    static void Describe(platform::FieldSet<GuideForm>& f);
};

}  // namespace game
