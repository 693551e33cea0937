#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "game/core/PlayerPropertyType.h"
#include "game/ui/StaticUIElement.h"

namespace platform {
class Button;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace platform

namespace game {

class UIGrayHandler;

// One upgrade of the ready screen (engine, boost or bonus): the next level's price in coins, or, in the ad view,
// the same upgrade for watching a rewarded ad.
class PlayerPropertyUpgradeButton final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<PlayerPropertyUpgradeButton>& f);

    PlayerPropertyType PropertyType() const { return propertyType; }
    platform::Button* Button() const { return button; }
    bool IsAdView() const { return isAdView; }
    int CurrentPrice() const { return currentPrice; }
    bool CanUpgradeByCoin() const;
    platform::Text* LevelText() const { return levelText; }
    platform::Text* PriceText() const { return priceText; }
    platform::GameObject* AdRootGameObject() const { return adRootGameObject; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnDepthChanged(int sortingOrder) override;

    // Price, level and grey state again.
    void Refresh();
    void SetCoinView();
    void SetAdView();

private:
    void RefreshBaseInfos();
    void RefreshGray();
    void OnClicked();
    void OnAdWatched(bool watched);
    void PlayUpgradeFeedback();

    PlayerPropertyType propertyType = PlayerPropertyType::Engine;
    platform::ObjectRef<platform::Text> levelText;
    platform::ObjectRef<platform::Text> priceText;
    platform::ObjectRef<platform::Button> button;
    platform::ObjectRef<platform::GameObject> coinInfoRootGameObject;
    platform::ObjectRef<platform::GameObject> adRootGameObject;
    UIGrayHandler* uiGrayHandler = nullptr;
    std::vector<platform::ParticleSystem*> upgradeFxs;
    int currentPrice = 0;
    bool isAdView = false;
};

}  // namespace game
