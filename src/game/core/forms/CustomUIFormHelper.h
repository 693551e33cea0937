#pragma once

#include "platform/framework/UIFormHelper.h"

namespace game {

// Puts every form instance under its group's object at scale one and gives it a GameUIForm.
class CustomUIFormHelper final : public platform::UIFormHelper {
public:
    platform::UIForm* CreateUIForm(platform::GameObject* instance, platform::UIGroup* group, void* userData) override;
};

}  // namespace game
