/*
 * Fades a full-screen image in and out and switches a separate tap-blocking object, both turned
 * off on each open. The two fades work on the same image, so each call first kills the fade still
 * running and carries on from the colour it had reached. The ad system reaches the block through a
 * static hook set in OnInit, without going through this form.
 */
#include "game/ui/forms/BlackForm.h"

#include "platform/assets/FieldDescription.h"

#include "game/services/ads/AdvertisementSystem.h"
#include "game/ui/UIUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"

namespace game {

namespace {

// The image is set as the target because the Kill calls find a running fade by it.
platform::Tween ColorTween(platform::Image* image, platform::Color to, float duration) {
    return platform::Tweens::To([image] { return image->GetColor(); },
                                [image](platform::Color c) { image->SetColor(c); }, to, duration)
        .SetTarget(image);
}

}  // namespace

void BlackForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    // Ads block the screen while they show.
    AdvertisementSystem::blackFormEnableBlockHook = [](bool isEnable) { UIUtility::EnableFullScreenUIBlock(isEnable); };
}

void BlackForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (blackImage) blackImage->SetEnabled(false);
    if (blockGameObject) blockGameObject->SetActive(false);
}

void BlackForm::ShowBlackMask(float duration) {
    if (!blackImage) return;
    // Enabled before the fade starts, as OnOpen and HideBlackMask leave the image disabled.
    blackImage->SetEnabled(true);
    // A running fade would otherwise land later and undo this.
    platform::Tweens::Kill(blackImage.Get());
    if (duration <= 0.0f) {
        blackImage->SetColor({0, 0, 0, 1});
        return;
    }
    ColorTween(blackImage, {0, 0, 0, 1}, duration);
}

void BlackForm::HideBlackMask(float duration) {
    if (!blackImage) return;
    platform::Tweens::Kill(blackImage.Get());
    if (duration <= 0.0f) {
        blackImage->SetEnabled(false);
        return;
    }
    platform::Image* image = blackImage;
    // The image is disabled only when the fade has ended, so the mask stays visible while it
    // clears.
    ColorTween(image, {0, 0, 0, 0}, duration).OnComplete([image] { image->SetEnabled(false); });
}

void BlackForm::EnableBlock(bool isEnable) {
    if (blockGameObject) blockGameObject->SetActive(isEnable);
}

}  // namespace game

namespace game {

void BlackForm::Describe(platform::FieldSet<BlackForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("blackImage", &BlackForm::blackImage)
        .Field("blockGameObject", &BlackForm::blockGameObject);
}

}  // namespace game
