/*
 * Reveals a race result piece by piece and turns the player's choice into one call of Pay.
 * ShowResult stores the count, the outcome and the opener's callback, fills the texts and starts
 * the reveal. A wheel tap goes through a rewarded ad to OnRewardAdResult, while a tap on the text
 * goes straight to OnSkipClicked. Both of these switch the choices off before paying, and a
 * derived form switches them on again when it opens.
 */
#include "game/ui/evaluation/LuckyWheelResultForm.h"

#include <string>
#include <utility>

#include "game/core/utility/CommonUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/ads/RewardAdLocate.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/LuckyWheelButton.h"
#include "game/ui/forms/CoinForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

using platform::Tween;
using platform::Tweens;

void LuckyWheelResultForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (luckyWheelButton) luckyWheelButton->BindCallback([this](int multiplier) { OnLuckyWheelStopped(multiplier); });
    if (skipText)
        UIUtility::AddEventListener(skipText->gameObject(), platform::EventTriggerType::PointerClick,
                                    [this](platform::BaseEventData&) { OnSkipClicked(); });
}

// The stored count is the unmultiplied reward that both choices start from. For a count of 50 the
// texts read "+50" and "50 IS ENOUGH"; a multiplier of 3 later pays 150.
void LuckyWheelResultForm::ShowResult(int count, bool win, OnComplete callback) {
    gainCount = count;
    isWin = win;
    onComplete = std::move(callback);
    const std::string reward = std::to_string(count);
    if (titleText) titleText->SetText(win ? WinTitle() : LoseTitle());
    if (luckyWheelButton) luckyWheelButton->SetBaseCoinCount(count);
    if (gainText) gainText->SetText("+" + reward);
    if (skipText) skipText->SetText(reward + " IS ENOUGH");
    StartCoroutine(RevealRoutine());
}

void LuckyWheelResultForm::EnableChoices() {
    if (luckyWheelButton) luckyWheelButton->SetInteractable(true);
    if (skipText) skipText->SetRaycastTarget(true);
}

// The text has no interactable switch as the button has, so its taps are shut off by taking it out
// of raycasts.
void LuckyWheelResultForm::DisableChoices() {
    if (luckyWheelButton) luckyWheelButton->SetInteractable(false);
    if (skipText) skipText->SetRaycastTarget(false);
}

platform::Routine LuckyWheelResultForm::RevealRoutine() {
    platform::Transform* wheelRoot = nullptr;
    if (luckyWheelButton)
        wheelRoot = luckyWheelButton->RootTransform() ? luckyWheelButton->RootTransform()->transform()
                                                      : luckyWheelButton->transform();
    // Everything is shrunk before the first wait, so the parts whose turn comes later stay hidden
    // while the title grows.
    for (platform::Transform* t : {titleTransform.Get(), gainRoot.Get(), wheelRoot})
        if (t) t->SetLocalScale(platform::Vector3::zero());
    if (skipText) skipText->gameObject()->SetActive(false);
    if (titleTransform)
        co_yield Tween::WaitForCompletion(Tweens::Scale(titleTransform, 1.0f, 0.3f).SetEase(platform::Ease::OutBack));
    if (gainRoot)
        co_yield Tween::WaitForCompletion(Tweens::Scale(gainRoot, 1.0f, 0.3f).SetEase(platform::Ease::OutBack));
    // The pointer swings from the opening on, while the wheel is still growing.
    if (wheelRoot) Tweens::Scale(wheelRoot, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
    // With title and gain root both set, the way out appears about 0.3 + 0.3 + 1.5 = 2.1 seconds
    // after the start, since the wheel's own tween is not waited for.
    co_yield platform::WaitForSeconds{1.5f};
    if (!skipText) co_return;
    skipText->gameObject()->SetActive(true);
    // The colour is set before the fade because the tween reads its starting alpha from the text;
    // it then takes one second to reach full alpha.
    skipText->SetColor(Utility::CommonUtility::WhiteClearColor);
    platform::Text* text = skipText;
    co_yield Tween::WaitForCompletion(
        Tweens::To([text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, 1.0f, 1.0f)
            .SetTarget(text));
}

// Runs with the wheel already stopped by the tap. The choices stay enabled until the ad's result
// is known, so an ad that gives no reward leaves both ways out usable.
void LuckyWheelResultForm::OnLuckyWheelStopped(int multiplier) {
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    // No ad to watch: the pointer stays where it stopped; the text is the way out.
    if (!ads || !ads->CanShowReward()) return;
    // The form may be gone by the time the ad reports back, so the callback holds a reference and
    // looks the form up again instead of keeping a bare pointer. The multiplier is copied at the
    // tap and does not depend on the pointer afterwards.
    platform::ObjectRef<LuckyWheelResultForm> self(this);
    ads->ShowReward([self, multiplier](bool rewarded) {
        if (LuckyWheelResultForm* form = self.Get()) form->OnRewardAdResult(rewarded, multiplier);
    });
}

void LuckyWheelResultForm::OnRewardAdResult(bool rewarded, int multiplier) {
    if (!rewarded) {
        // Without a reward nothing is paid; the wheel swings on and can be tapped again.
        if (luckyWheelButton) luckyWheelButton->Resume();
        return;
    }
    DisableChoices();
    const platform::Vector3 from = luckyWheelButton ? luckyWheelButton->CenterPosition() : transform()->Position();
    // The multiplier goes in twice: once inside the amount to be credited, and once by itself for
    // the opener's callback.
    Pay(gainCount * multiplier, from, true, multiplier);
    if (ReportEventSystem* report = ReportEventSystem::Get()) {
        const GameDataSystem* data = GameDataSystem::Get();
        // The report tells won and lost races apart by its location, and gives level 0 when there
        // is no game data.
        report->ReportRewardAdClose(
            isWin ? RewardAdLocate::WinningLuckyWheelReward : RewardAdLocate::LoseLuckyWheelReward,
            data ? data->Level() : 0, multiplier);
    }
}

void LuckyWheelResultForm::OnSkipClicked() {
    DisableChoices();
    // Freezes the pointer too, so the wheel's number stands still while the plain reward flies.
    if (luckyWheelButton) luckyWheelButton->Stop();
    Pay(gainCount, skipText ? skipText->transform()->Position() : transform()->Position(), false, 1);
}

void LuckyWheelResultForm::Pay(int count, platform::Vector3 from, bool isRewardAdWatched, int multiplier) {
    auto* coinForm = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId());
    if (!coinForm) return;
    // The closure owns a copy of the callback and does not capture the form, so the end of the
    // animation needs nothing from this object.
    OnComplete callback = onComplete;
    auto done = [callback, isRewardAdWatched, multiplier] {
        if (callback) callback(isRewardAdWatched, multiplier);
    };
    // One animation call serves both currencies; the one this form does not pay is passed as 0.
    if (PaysDiamonds())
        coinForm->BurstCoinAndDiamondAnimation(0, count, from, done);
    else
        coinForm->BurstCoinAndDiamondAnimation(count, 0, from, done);
}

}  // namespace game
