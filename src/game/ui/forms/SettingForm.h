#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "game/ui/widgets/MultiClickInvoker.h"
#include "game/ui/widgets/ToggleButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace game {

// Sound on or off, and a hidden entry (several quick taps on the title) to the ad service's debugging view.
class SettingForm final : public GameUIFormLogicWithId<SettingForm> {
public:
    static void Describe(platform::FieldSet<SettingForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    ToggleButton* AudioButton() const { return audioButton; }
    platform::Button* CloseButton() const { return closeButton; }
    MultiClickInvoker* AdvertisementDebugButton() const { return advertisementDebugButton; }

private:
    void RefreshAudioButton();

    platform::ObjectRef<platform::Transform> rootTransform;
    platform::ObjectRef<platform::Button> closeButton;
    platform::ObjectRef<ToggleButton> audioButton;
    platform::ObjectRef<MultiClickInvoker> advertisementDebugButton;
};

}  // namespace game
