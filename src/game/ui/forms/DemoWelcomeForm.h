#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace game {

// A welcome form with a start button.
class DemoWelcomeForm final : public GameUIFormLogicWithId<DemoWelcomeForm> {
public:
    static void Describe(platform::FieldSet<DemoWelcomeForm>& f);
    void OnInit(void* userData) override { GameUIFormLogic::OnInit(userData); }

private:
    platform::ObjectRef<platform::Button> startButton;
};

}  // namespace game
