#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/engine/routines/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The count-down before a race starts: 3, 2, 1 (a tick each), then "GO!"; it closes itself when done.
class CountDownForm final : public GameUIFormLogicWithId<CountDownForm> {
public:
    static void Describe(platform::FieldSet<CountDownForm>& f);

    // How long the numbers take; the race starts after this much game time.
    float CountDownSeconds() const { return countDownInterval * static_cast<float>(startCountDownNumber); }
    platform::Text* CountDownText() const { return countDownText; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

private:
    platform::Routine CountDownCoroutine();

    platform::ObjectRef<platform::Text> countDownText;
    int startCountDownNumber = 3;
    float countDownInterval = 1.0f;
    platform::ObjectRef<platform::RectTransform> countDownTextTransform;
};

}  // namespace game
