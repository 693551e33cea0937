/*
 * Sells one level of a player property for coins or grants it for a watched ad. OnOpen reads level
 * and price and starts in the coin view; SetAdView switches to the ad offer, and the end of an ad
 * switches back. OnClicked follows isAdView, and both routes upgrade the property first, then play
 * the feedback and reread level and price. The cached currentPrice links the label, the
 * affordability test and the charge.
 */
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"

#include "platform/assets/FieldDescription.h"

#include <memory>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/CarPartHandler.h"
#include "game/car/effects/CarUpgradeEffect.h"
#include "game/core/IRaceState.h"
#include "game/data/GameDataSystem.h"
#include "game/data/PropertyUpgradePrice.h"
#include "game/data/tables/CarTable.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/ads/RewardAdLocate.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/widgets/UIGrayHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// Having exactly the price is enough; without game data the answer is false.
bool PlayerPropertyUpgradeButton::CanUpgradeByCoin() const {
    const GameDataSystem* data = GameDataSystem::Get();
    return data && data->CoinCount() >= currentPrice;
}

void PlayerPropertyUpgradeButton::OnInit(void* userData) {
    StaticUIElement::OnInit(userData);
    if (button) button->OnClick().AddListener([this] { OnClicked(); });
    // Stops and clears the effects and turns off looping and autoplay, so that they run only when
    // PlayUpgradeFeedback plays them, once per upgrade.
    for (platform::ParticleSystem* fx : upgradeFxs) {
        if (!fx) continue;
        fx->main.playOnAwake = false;
        fx->main.loop = false;
        fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

void PlayerPropertyUpgradeButton::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    RefreshBaseInfos();
    SetCoinView();
}

void PlayerPropertyUpgradeButton::OnDepthChanged(int sortingOrder) {
    StaticUIElement::OnDepthChanged(sortingOrder);
    // The effects have no sorting of their own here: they are drawn with the form.
}

void PlayerPropertyUpgradeButton::Refresh() {
    RefreshBaseInfos();
    RefreshGray();
}

// Without game data the texts and currentPrice keep their last values.
void PlayerPropertyUpgradeButton::RefreshBaseInfos() {
    const GameDataSystem* data = GameDataSystem::Get();
    if (!data) return;
    const int level = data->GetPlayerPropertyLevel(propertyType);
    if (levelText) levelText->SetText("LEVEL " + std::to_string(level));
    // The price follows from the current level, so it has to be worked out again after each
    // upgrade.
    currentPrice = PropertyUpgradePrice(level);
    if (priceText) priceText->SetText(std::to_string(currentPrice));
}

void PlayerPropertyUpgradeButton::RefreshGray() {
    if (uiGrayHandler) uiGrayHandler->SetGray(!CanUpgradeByCoin());
}

// The grey state is worked out again here because SetAdView clears it regardless of the coin
// count.
void PlayerPropertyUpgradeButton::SetCoinView() {
    isAdView = false;
    if (coinInfoRootGameObject) coinInfoRootGameObject->SetActive(true);
    if (adRootGameObject) adRootGameObject->SetActive(false);
    RefreshGray();
}

void PlayerPropertyUpgradeButton::SetAdView() {
    isAdView = true;
    if (coinInfoRootGameObject) coinInfoRootGameObject->SetActive(false);
    if (adRootGameObject) adRootGameObject->SetActive(true);
    // An ad costs no coins, so the button is not greyed even when the player cannot pay.
    if (uiGrayHandler) uiGrayHandler->SetGray(false);
}

void PlayerPropertyUpgradeButton::OnClicked() {
    GameDataSystem* data = GameDataSystem::Get();
    if (!data) return;
    if (!isAdView) {
        // The coins are counted afresh at the click, as the grey state may date from an earlier
        // count.
        if (data->CoinCount() < currentPrice) return;
        // Charged before RefreshBaseInfos replaces currentPrice with the price of the following
        // level.
        data->IncreaseCoin(-currentPrice);
        data->UpgradePlayerProperty(propertyType);
        PlayUpgradeFeedback();
        RefreshBaseInfos();
        return;
    }
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    // With no reward ad to show, the click does nothing and the ad view stays.
    if (!ads || !ads->CanShowReward()) return;
    ads->ShowReward([this](bool watched) { OnAdWatched(watched); });
}

// An ad that was not watched to its reward grants nothing, but the button returns to the coin view
// either way.
void PlayerPropertyUpgradeButton::OnAdWatched(bool watched) {
    if (watched) {
        if (GameDataSystem* data = GameDataSystem::Get()) {
            data->UpgradePlayerProperty(propertyType);
            PlayUpgradeFeedback();
            RefreshBaseInfos();
            if (ReportEventSystem* report = ReportEventSystem::Get())
                report->ReportRewardAdClose(RewardAdLocate::CarPropertyUpgrade, data->Level(), 0);
        }
    }
    SetCoinView();
}

// The particles and the sound play for every property. The effect on the car needs a player car in
// the current race state, and the part unlock also needs a property other than Bonus.
void PlayerPropertyUpgradeButton::PlayUpgradeFeedback() {
    for (platform::ParticleSystem* fx : upgradeFxs)
        if (fx) fx->Play(true);
    const IRaceState* race = IRaceState::Current();
    CarEntity* car = race ? race->PlayerCar() : nullptr;
    if (car) CarUpgradeEffect::PlayOn(*car);
    SoundUtility::PlaySound(2);
    if (propertyType == PlayerPropertyType::Bonus || !car) return;
    // One part per engine or boost upgrade: the first of the car's parts not unlocked yet.
    GameDataSystem* data = GameDataSystem::Get();
    const auto& row = Table::CarTable::GetValueOrThrErr(car->CarId());
    // List order decides which part comes next: with parts 11, 12 and 13 and only 11 unlocked,
    // this unlocks 12 and stops. When all are unlocked the loop changes nothing.
    for (int partId : row.AvailablePartsIdList) {
        if (data->IsCarPartUnlocked(car->CarId(), partId)) continue;
        data->UnlockCarPart(car->CarId(), partId);
        break;
    }
    // Makes the car on screen reflect the new part at once; a car without a PlayerCarPartHandler
    // is skipped.
    if (auto* parts = dynamic_cast<PlayerCarPartHandler*>(car->GetComponent(CarPartHandler::UniqueId())))
        parts->RefreshAllPartsVisibility();
}

// Registers the property type and widget references; the price and the view are left out, as
// OnOpen sets them.
void PlayerPropertyUpgradeButton::Describe(platform::FieldSet<PlayerPropertyUpgradeButton>& f) {
    f.Base<StaticUIElement>()
        .Field("propertyType", &PlayerPropertyUpgradeButton::propertyType)
        .Field("levelText", &PlayerPropertyUpgradeButton::levelText)
        .Field("priceText", &PlayerPropertyUpgradeButton::priceText)
        .Field("button", &PlayerPropertyUpgradeButton::button)
        .Field("coinInfoRootGameObject", &PlayerPropertyUpgradeButton::coinInfoRootGameObject)
        .Field("adRootGameObject", &PlayerPropertyUpgradeButton::adRootGameObject)
        .Field("uiGrayHandler", &PlayerPropertyUpgradeButton::uiGrayHandler)
        .Field("upgradeFxs", &PlayerPropertyUpgradeButton::upgradeFxs);
}

}  // namespace game
