/*
 * Shows the coin and diamond totals and pays rewards through flights of icons. On open the
 * counters are filled straight from the game data; after that, each count event rewrites and
 * punches its own counter until the form closes. BurstCoinAndDiamondAnimation runs up to two
 * flights side by side, credits the game data as each one lands and reports back after the last.
 * The animators it needs are built in OnInit and disposed in OnDestroy, so closing the form does
 * not discard them.
 */
#include "game/ui/forms/CoinForm.h"

#include <memory>
#include <string>

#include "game/core/Framework.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/SettingForm.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void CoinForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    burstCoinAnimator = std::make_unique<BurstItemAnimator>(burstCoinTemplate);
    burstDiamondAnimator = std::make_unique<BurstItemAnimator>(burstDiamondTemplate);
    if (settingButton)
        settingButton->OnClick().AddListener([] {
            // Checking for opening as well as opened makes a second tap harmless while the setting
            // form is still on its way in.
            if (!UIUtility::IsFormOpenedOrOpening(SettingForm::UniqueId()))
                UIUtility::OpenForm(SettingForm::UniqueId());
        });
}

void CoinForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    // Subscriptions last from open to close, so each Subscribe here needs its matching Unsubscribe
    // in OnClose, with the same event id and method.
    if (auto* events = Framework::EventComponent()) {
        events->Subscribe(OnCoinCountChangedEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&CoinForm::OnCoinCountChanged>(this));
        events->Subscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&CoinForm::OnDiamondCountChanged>(this));
    }
    // The starting values are written without a punch, since nothing has changed yet from the
    // player's view.
    if (const GameDataSystem* data = GameDataSystem::Get()) {
        if (coinCountText) coinCountText->SetText(std::to_string(data->CoinCount()));
        if (diamondCountText) diamondCountText->SetText(std::to_string(data->DiamondCount()));
    }
}

void CoinForm::OnClose(bool isShutdown, void* userData) {
    GameUIFormLogic::OnClose(isShutdown, userData);
    if (auto* events = Framework::EventComponent()) {
        events->Unsubscribe(OnCoinCountChangedEventArgs::UniqueId(),
                            platform::EventHandler::Bind<&CoinForm::OnCoinCountChanged>(this));
        events->Unsubscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                            platform::EventHandler::Bind<&CoinForm::OnDiamondCountChanged>(this));
    }
}

void CoinForm::OnDestroy() {
    // The flights run on the shared host and must not outlive the animators.
    if (burstCoinAnimator) burstCoinAnimator->Dispose();
    if (burstDiamondAnimator) burstDiamondAnimator->Dispose();
    // The base class goes last, after both animators have stopped their flights.
    GameUIFormLogic::OnDestroy();
}

void CoinForm::OnCoinCountChanged(void*, const platform::GameEventArgs& e) {
    if (const auto* changed = OnCoinCountChangedEventArgs::From(e)) PunchCounter(coinCountText, changed->Count());
}

void CoinForm::OnDiamondCountChanged(void*, const platform::GameEventArgs& e) {
    if (const auto* changed = OnDiamondCountChangedEventArgs::From(e)) PunchCounter(diamondCountText, changed->Count());
}

// Writes the new count at once, then snaps the text small and lets it spring back to full size.
// With the default fields it drops to half size and takes 0.4 seconds to return, passing slightly
// over 1 because of OutBack.
void CoinForm::PunchCounter(platform::Text* text, int count) {
    if (!text) return;
    text->SetText(std::to_string(count));
    platform::Transform* t = text->transform();
    // Two changes in quick succession would otherwise leave two tweens writing the same scale; the
    // later one restarts the punch.
    platform::Tweens::Kill(t);
    t->SetLocalScale(platform::Vector3::one() * scaleDownWhenCoinCountChanged);
    platform::Tweens::Scale(t, 1.0f, scaleDurationWhenCoinCountChanged).SetEase(platform::Ease::OutBack);
}

// The number of icons does not depend on the amount: by default a reward of 500 coins flies 10
// icons and is credited as one sum of 500 when the flight reports its landing.
void CoinForm::BurstCoinAndDiamondAnimation(int coinCount, int diamondCount, platform::Vector3 burstPoint,
                                            std::function<void()> onComplete) {
    // Negative amounts count as nothing to pay. The completion then runs inside this call, before
    // it returns, and no sound is played.
    if (coinCount <= 0 && diamondCount <= 0) {
        if (onComplete) onComplete();
        return;
    }
    // The progress record of the moment the reward was won; held weakly, as the flights outlive this call.
    std::weak_ptr<GameDataSystem> data;
    // If there is no game data now, the weak pointer stays empty: the flights still run and
    // complete, but nothing is credited.
    if (GameDataSystem* system = GameDataSystem::Get())
        data = std::static_pointer_cast<GameDataSystem>(system->shared_from_this());
    SoundUtility::PlaySound(1);
    // Shared by the one or two flights; the last to land calls the completion.
    auto pending = std::make_shared<int>((coinCount > 0 ? 1 : 0) + (diamondCount > 0 ? 1 : 0));
    // With 50 coins and 3 diamonds the count starts at 2, the first landing leaves 1 and the
    // second reaches 0 and completes. With coins alone it starts at 1. It is set before any flight
    // starts, because a part without an animator lands immediately and would otherwise complete
    // too early.
    auto partDone = [pending, onComplete] {
        if (--*pending == 0 && onComplete) onComplete();
    };
    // Capturing by reference is fine here, as this helper is called only within this function;
    // what must outlive it travels in the landing callbacks, which capture by value.
    auto fly = [&](BurstItemAnimator* animator, platform::Transform* endPoint, std::function<void()> onLanded) {
        // Without an animator the reward is still credited, just without a flight.
        if (!animator) {
            onLanded();
            return;
        }
        // The target is read once at launch. Without an end point the icons land around the burst
        // point.
        const platform::Vector3 end = endPoint ? endPoint->Position() : burstPoint;
        animator->PlayAnimation(burstCoinCount, burstPoint, burstCoinStartSpawnRange, burstCoinStartControlPointRange,
                                end, burstCoinEndRange, burstCoinEndControlPointRange, burstCoinAnimTime,
                                burstCoinSpawnInterval, std::move(onLanded));
    };
    if (coinCount > 0)
        fly(burstCoinAnimator.get(), burstCoinEndPoint, [data, coinCount, partDone] {
            // Credited before partDone, so the completion runs with the reward already added. If
            // the record is gone by now, the credit is skipped but the completion still comes.
            if (auto system = data.lock()) system->IncreaseCoin(coinCount);
            partDone();
        });
    if (diamondCount > 0)
        fly(burstDiamondAnimator.get(), burstDiamondEndPoint, [data, diamondCount, partDone] {
            if (auto system = data.lock()) system->IncreaseDiamond(diamondCount);
            partDone();
        });
}

}  // namespace game

namespace game {

// The two animators are not listed, as OnInit builds them from the templates registered here.
void CoinForm::Describe(platform::FieldSet<CoinForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("coinCountText", &CoinForm::coinCountText)
        .Field("diamondCountText", &CoinForm::diamondCountText)
        .Field("settingButton", &CoinForm::settingButton)
        .Field("scaleDownWhenCoinCountChanged", &CoinForm::scaleDownWhenCoinCountChanged)
        .Field("scaleDurationWhenCoinCountChanged", &CoinForm::scaleDurationWhenCoinCountChanged)
        .Field("burstCoinTemplate", &CoinForm::burstCoinTemplate)
        .Field("burstDiamondTemplate", &CoinForm::burstDiamondTemplate)
        .Field("burstCoinEndPoint", &CoinForm::burstCoinEndPoint)
        .Field("burstDiamondEndPoint", &CoinForm::burstDiamondEndPoint)
        .Field("burstCoinCount", &CoinForm::burstCoinCount)
        .Field("burstCoinAnimTime", &CoinForm::burstCoinAnimTime)
        .Field("burstCoinSpawnInterval", &CoinForm::burstCoinSpawnInterval)
        .Field("burstCoinStartSpawnRange", &CoinForm::burstCoinStartSpawnRange)
        .Field("burstCoinStartControlPointRange", &CoinForm::burstCoinStartControlPointRange)
        .Field("burstCoinEndRange", &CoinForm::burstCoinEndRange)
        .Field("burstCoinEndControlPointRange", &CoinForm::burstCoinEndControlPointRange);
}

}  // namespace game
