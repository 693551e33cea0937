#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

// A full-screen waiting mask, open for the whole run and normally hidden.
class WaitingForm final : public GameUIFormLogicWithId<WaitingForm> {
public:
    static void Describe(platform::FieldSet<WaitingForm>& f);

    void OnInit(void* userData) override;
    void Show();
    void Hide();
    bool IsShowing() const;

private:
    platform::ObjectRef<platform::GameObject> maskRootGameObject;
};

}  // namespace game
