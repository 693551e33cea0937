#include "game/ui/forms/SettingForm.h"

#include "platform/assets/FieldDescription.h"

#include "game/data/GameDataSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/widgets/ToggleButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/services/LocalServices.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Image.h"

namespace game {

void SettingForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (audioButton && audioButton->GetButton())
        audioButton->OnClick().AddListener([this] {
            if (GameDataSystem* data = GameDataSystem::Get()) data->SetIsAudioEnabled(!data->IsAudioEnabled());
            RefreshAudioButton();
        });
    if (closeButton) closeButton->OnClick().AddListener([this] { CloseSelf(); });
    if (advertisementDebugButton)
        advertisementDebugButton->OnClick().AddListener([] {
            // The mediation service's debugger exists on Android only.
            if (platform::Application::Platform() != platform::RuntimePlatform::Android) return;
            if (platform::LocalServices* services = platform::LocalServices::Current())
                services->Ads().ShowMediationDebugger();
        });
}

void SettingForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (rootTransform) {
        rootTransform->SetLocalScale(platform::Vector3::zero());
        platform::Tweens::Scale(rootTransform, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
    }
    RefreshAudioButton();
}

void SettingForm::RefreshAudioButton() {
    if (!audioButton) return;
    GameDataSystem* data = GameDataSystem::Get();
    const bool on = data && data->IsAudioEnabled();
    UIUtility::SetGray(audioButton->ButtonImage(), !on);
    if (on)
        audioButton->On();
    else
        audioButton->Off();
}

}  // namespace game

namespace game {

void SettingForm::Describe(platform::FieldSet<SettingForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("rootTransform", &SettingForm::rootTransform)
        .Field("closeButton", &SettingForm::closeButton)
        .Field("audioButton", &SettingForm::audioButton)
        .Field("advertisementDebugButton", &SettingForm::advertisementDebugButton);
}

}  // namespace game
