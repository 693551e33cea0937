/*
 * Asks for a rating of up to five stars and, depending on platform and star count, sends the
 * player to the store page. OnInit wires the taps, ActivateStars keeps the chosen count that
 * Submit later reads, and StorePageUrl builds the address. Each opening starts again from no stars
 * and records in the game data that the form was shown.
 */
#include "game/ui/forms/AppScoreForm.h"

#include <string>

#include "game/core/systems/GameLogicException.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/ReportSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/ui/UIUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void AppScoreForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    // The count is checked before any listener is added, because the loop below indexes exactly
    // five entries.
    if (starImages.size() != 5)
        throw GameLogicException("评价窗口的星星数量不正确： " + std::to_string(starImages.size()));
    // Each listener copies its own index, so the image at index 2 sets three stars; the images
    // must be listed in rating order.
    for (int i = 0; i < 5; ++i)
        if (starImages[static_cast<std::size_t>(i)])
            UIUtility::AddEventListener(starImages[static_cast<std::size_t>(i)]->gameObject(),
                                        platform::EventTriggerType::PointerClick,
                                        [this, i](platform::BaseEventData&) { ActivateStars(i + 1); });
    if (cancelText)
        UIUtility::AddEventListener(cancelText->gameObject(), platform::EventTriggerType::PointerClick,
                                    [this](platform::BaseEventData&) { CloseSelf(); });
    if (submitText)
        UIUtility::AddEventListener(submitText->gameObject(), platform::EventTriggerType::PointerClick,
                                    [this](platform::BaseEventData&) { Submit(); });
}

void AppScoreForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    ActivateStars(0);
    if (windowRoot) {
        windowRoot->SetLocalScale(platform::Vector3::zero());
        platform::Tweens::Scale(windowRoot, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
    }
    // Recorded on opening, so cancelling counts as shown just as submitting does.
    if (GameDataSystem* data = GameDataSystem::Get()) data->SetIsAppRateFormShowed(true);
}

void AppScoreForm::ActivateStars(int n) {
    currentActiveStarCount = n;
    // Stars below n get the active colour and the rest the other one, so a lower choice also
    // clears stars: with n = 3, indexes 0 to 2 light up and 3 and 4 go dark.
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i]) starImages[i]->SetColor(static_cast<int>(i) < n ? activeStarColor : deActiveStarColor);
}

std::string AppScoreForm::StorePageUrl() {
    using platform::Application;
    // An empty result means there is no page to open; the editor gets it whatever platform is
    // reported.
    if (Application::IsEditor()) return {};
    switch (Application::Platform()) {
        case platform::RuntimePlatform::Android:
            return "market://details?id=" + Application::Identifier();
        case platform::RuntimePlatform::IPhonePlayer: {
            const auto* report = Utility::SettingUtility::ReportSetting();
            const std::string appId = report ? report->AttributionIosAppId() : std::string();
            return "itms-apps://itunes.apple.com/us/app/id" + appId + "?mt=8&action=write-review";
        }
        default:
            return {};
    }
}

void AppScoreForm::Submit() {
    const auto platformKind = platform::Application::Platform();
    // On Android four or five stars open the page, while three or fewer just close the form. On
    // iPhone the star count is not looked at, so even no stars opens it.
    const bool open = (platformKind == platform::RuntimePlatform::Android && currentActiveStarCount > 3) ||
                      platformKind == platform::RuntimePlatform::IPhonePlayer;
    if (open) {
        const std::string url = StorePageUrl();
        if (!url.empty()) platform::Application::OpenURL(url);
    }
    // Runs whether or not a page was opened, so submitting ends the form on every platform.
    CloseSelf();
}

}  // namespace game

namespace game {

void AppScoreForm::Describe(platform::FieldSet<AppScoreForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("windowRoot", &AppScoreForm::windowRoot)
        .Field("starImages", &AppScoreForm::starImages)
        .Field("submitText", &AppScoreForm::submitText)
        .Field("cancelText", &AppScoreForm::cancelText)
        .Field("deActiveStarColor", &AppScoreForm::deActiveStarColor)
        .Field("activeStarColor", &AppScoreForm::activeStarColor);
}

}  // namespace game
