/*
 * Shows the ranking after the finale and pays the player's diamonds, plain or multiplied for a
 * watched ad. OnInit checks the rows and wires the two choices; OnOpen fills in the results and
 * keeps the parameter; ShowRoutine then animates everything in and enables the choices. Either
 * choice ends in Pay, which hands the amount to CoinForm along with a callback that tells the
 * opener's onComplete. playerDiamondRewardCount and isPlayerWin carry the player's result from
 * OnOpen to the click handlers.
 */
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"

#include <stdexcept>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/CarNameBillboardLoader.h"
#include "game/core/entity/ClassFullName.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/ads/RewardAdLocate.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/RankEntry.h"
#include "game/ui/forms/CoinForm.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

using platform::Tween;
using platform::Tweens;

namespace {

// Falls back to 1, so without settings the ad choice pays the plain reward.
int AdMultiplier() {
    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    return setting ? setting->FinaleRaceRewardAdDiamondMultiplier() : 1;
}

}  // namespace

void FinaleRaceEvaluationForm::Describe(platform::FieldSet<FinaleRaceEvaluationForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("placeInfoRootTransform", &FinaleRaceEvaluationForm::placeInfoRootTransform)
        .Field("placeText", &FinaleRaceEvaluationForm::placeText)
        .Field("placeSuffixText", &FinaleRaceEvaluationForm::placeSuffixText)
        .Field("rankEntries", &FinaleRaceEvaluationForm::rankEntries)
        .Field("adButton", &FinaleRaceEvaluationForm::adButton)
        .Field("adButtonDiamondCountText", &FinaleRaceEvaluationForm::adButtonDiamondCountText)
        .Field("enoughText", &FinaleRaceEvaluationForm::enoughText);
}

void FinaleRaceEvaluationForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (rankEntries.empty()) throw std::runtime_error(ClassFullName(typeid(*this)) + "没有配置rankEntries");
    // This counts entries only, so a null one passes; the code below tests each row before use.
    if (rankEntries.size() != RankEntryCount)
        throw std::runtime_error(ClassFullName(typeid(*this)) + "配置的rankEntries数量不正确,应该有4个");
    // The listeners are added here and not in OnOpen because the form is reused: added on each
    // open, they would pile up and one click would pay several times.
    if (adButton) adButton->OnClick().AddListener([this] { OnAdButtonClicked(); });
    // enoughText is a text and not a button, so its click comes through an event trigger, and
    // DisableChoices blocks it through the raycast target.
    if (enoughText)
        UIUtility::AddEventListener(enoughText->gameObject(), platform::EventTriggerType::PointerClick,
                                    [this](platform::BaseEventData&) { OnEnoughTextClicked(); });
}

void FinaleRaceEvaluationForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    const auto* parameter = std::any_cast<OpenParameter>(&userData);
    if (!parameter) return;
    openParameter = *parameter;
    // The form is kept between finales: nothing of the last one's player may pay this one.
    playerDiamondRewardCount = 0;
    isPlayerWin = false;
    int playerPlace = -1;
    const auto& rewards = Utility::SettingUtility::GameSetting()->FinaleRaceDiamondRewardCounts();
    for (std::size_t i = 0; i < parameter->carsInRank.size() && i < rankEntries.size(); ++i) {
        CarEntity* car = parameter->carsInRank[i];
        RankEntry* row = rankEntries[i];
        // Places beyond the reward list get 0: with rewards for three places, the fourth row shows
        // 0 diamonds.
        const int diamonds = i < rewards.size() ? rewards[i] : 0;
        const int place = static_cast<int>(i) + 1;
        if (car && car->IsPlayer()) {
            playerPlace = place;
            playerDiamondRewardCount = diamonds;
            isPlayerWin = i == 0;
            if (row) row->SetContent(place, "Player", diamonds, true);
        } else if (car) {
            const auto* loader =
                dynamic_cast<const CarNameBillboardLoader*>(car->GetComponent(CarNameBillboardLoader::UniqueId()));
            if (!loader)
                throw std::runtime_error("车辆" + car->gameObject()->Name() + "没有组件CarNameBillboardLoader");
            if (row) row->SetContent(place, loader->CarName(), diamonds, false);
        }
        // Written on every pass, and the last pass leaves the final values. With the player second
        // of four, the first pass writes place -1 and 0 diamonds, the later ones place 2 and the
        // real reward.
        if (placeText) placeText->SetText(std::to_string(playerPlace));
        if (placeSuffixText) placeSuffixText->SetText(Utility::CommonUtility::GetPlaceSuffix(playerPlace));
        if (adButtonDiamondCountText)
            adButtonDiamondCountText->SetText(std::to_string(playerDiamondRewardCount * AdMultiplier()));
        if (enoughText) enoughText->SetText(std::to_string(playerDiamondRewardCount) + " IS ENOUGH");
    }
    StartCoroutine(ShowRoutine());
}

// Hides everything before the first co_yield, so no part is seen at full size ahead of its turn.
// With the place info and four rows present, the tweens take 0.4 + 4 * 0.2 seconds and the pause
// 1.0, so the choices are enabled after about 2.2 seconds.
platform::Routine FinaleRaceEvaluationForm::ShowRoutine() {
    platform::Transform* adButtonTransform = adButton ? adButton->transform() : nullptr;
    platform::Transform* placeInfo = placeInfoRootTransform ? placeInfoRootTransform->transform() : nullptr;
    auto rowRoot = [](const RankEntry* row) -> platform::Transform* {
        return row && row->RootTransform() ? row->RootTransform()->transform() : nullptr;
    };
    if (placeInfo) placeInfo->SetLocalScale(platform::Vector3::zero());
    for (RankEntry* row : rankEntries)
        if (platform::Transform* root = rowRoot(row)) root->SetLocalScale(platform::Vector3::zero());
    if (adButtonTransform) adButtonTransform->SetLocalScale(platform::Vector3::zero());
    if (enoughText) {
        enoughText->gameObject()->SetActive(false);
        enoughText->SetColor(Utility::CommonUtility::WhiteClearColor);
    }
    if (placeInfo)
        co_yield Tween::WaitForCompletion(Tweens::Scale(placeInfo, 1.0f, 0.4f).SetEase(platform::Ease::OutBack));
    for (RankEntry* row : rankEntries)
        if (platform::Transform* root = rowRoot(row))
            co_yield Tween::WaitForCompletion(Tweens::Scale(root, 1.2f, 0.2f).SetEase(platform::Ease::OutBack));
    co_yield platform::WaitForSeconds{1.0f};
    // Undoes the DisableChoices of an earlier showing; without this the choices of the reused form
    // would stay dead.
    if (adButton) adButton->SetInteractable(true);
    if (enoughText) enoughText->SetRaycastTarget(true);
    if (adButtonTransform)
        co_yield Tween::WaitForCompletion(
            Tweens::Scale(adButtonTransform, 1.0f, 0.4f).SetEase(platform::Ease::OutBack));
    if (!enoughText) co_return;
    enoughText->gameObject()->SetActive(true);
    platform::Text* text = enoughText;
    // Not awaited: the routine ends here while the fade runs on. The lambdas capture the text
    // pointer and not the form.
    Tweens::To([text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, 1.0f, 1.0f).SetTarget(text);
}

// Switches both choices off together, so taking one leaves no second payment through the other.
void FinaleRaceEvaluationForm::DisableChoices() {
    if (adButton) adButton->SetInteractable(false);
    if (enoughText) enoughText->SetRaycastTarget(false);
}

void FinaleRaceEvaluationForm::OnAdButtonClicked() {
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    if (!ads || !ads->CanShowReward()) return;
    // The form may be destroyed while the ad runs; the reference then gives null and the result is
    // dropped.
    platform::ObjectRef<FinaleRaceEvaluationForm> self(this);
    ads->ShowReward([self](bool rewarded) {
        if (FinaleRaceEvaluationForm* form = self.Get()) form->OnRewardAdResult(rewarded);
    });
}

void FinaleRaceEvaluationForm::OnRewardAdResult(bool rewarded) {
    // Not watched to the end: the button stays usable.
    if (!rewarded) return;
    DisableChoices();
    // A reward of 20 with a multiplier of 3 pays 60. The animation starts at the ad button or,
    // without one, at the form itself.
    Pay(playerDiamondRewardCount * AdMultiplier(),
        adButton ? adButton->transform()->Position() : transform()->Position(), true);
    if (ReportEventSystem* report = ReportEventSystem::Get()) {
        const GameDataSystem* data = GameDataSystem::Get();
        report->ReportRewardAdClose(isPlayerWin ? RewardAdLocate::FinaleRaceWinningMultipleReward
                                                : RewardAdLocate::FinaleRaceLoseMultipleReward,
                                    data ? data->Level() : 0, 0);
    }
}

void FinaleRaceEvaluationForm::OnEnoughTextClicked() {
    DisableChoices();
    Pay(playerDiamondRewardCount, enoughText ? enoughText->transform()->Position() : transform()->Position(), false);
}

// CoinForm has to be open for this. diamonds is the final amount, already multiplied for an ad,
// and onComplete receives that same number.
void FinaleRaceEvaluationForm::Pay(int diamonds, platform::Vector3 from, bool adWatched) {
    auto* coinForm = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId());
    if (!coinForm || !openParameter) return;
    // Copied out of openParameter, so the lambda depends neither on the form still existing nor on
    // a later OnOpen leaving the parameter unchanged.
    OpenParameter::OnComplete onComplete = openParameter->onComplete;
    coinForm->BurstCoinAndDiamondAnimation(0, diamonds, from, [onComplete, adWatched, diamonds] {
        if (onComplete) onComplete(adWatched, diamonds);
    });
}

}  // namespace game
