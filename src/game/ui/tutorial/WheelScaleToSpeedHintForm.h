#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The hint that bigger wheels drive faster. For now only the form itself: it opens and closes and has no content of its
// own.
class WheelScaleToSpeedHintForm final : public GameUIFormLogicWithId<WheelScaleToSpeedHintForm> {
public:
    static void Describe(platform::FieldSet<WheelScaleToSpeedHintForm>& f);
};

}  // namespace game
