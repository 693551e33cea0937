/*
 * Hands over the opened form's logic and type as public fields, which Create fills together.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

class GameUIFormLogic;

// A form has opened.
class OnFormOpenedEventArgs final : public GameEventArgsBase<OnFormOpenedEventArgs> {
public:
    static OnFormOpenedEventArgs* Create(game::GameUIFormLogic* openedForm, int openedFormType) {
        OnFormOpenedEventArgs* e = Acquire();
        e->openedForm = openedForm;
        e->openedFormType = openedFormType;
        return e;
    }

    // Resets both fields, so a cleared event does not point at a form that may have been
    // destroyed.
    void Clear() override {
        openedForm = nullptr;
        openedFormType = 0;
    }

    game::GameUIFormLogic* openedForm = nullptr;
    int openedFormType = 0;
};

}  // namespace game
