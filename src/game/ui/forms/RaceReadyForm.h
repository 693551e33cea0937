#pragma once

#include "game/ui/GameUIFormLogic.h"

namespace game {

// The race-ready screen that waits for the first touch. For now only the form itself: it opens and closes and has no
// content of its own.
class RaceReadyForm final : public GameUIFormLogicWithId<RaceReadyForm> {
public:
    static void Describe(platform::FieldSet<RaceReadyForm>& f);

    // Stand-in until the ready screen lands: closes at once, without the panels sliding out.
    void CloseAnimation() { CloseSelf(); }
};

}  // namespace game
