#include "game/ui/garage/CarButton.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void CarButton::SetContent(const Table::CarTable::Value* car) {
    if (car && car == currentCarValue) {
        if (iconImage) iconImage->SetColor(platform::Color::white());
        return;
    }
    currentCarValue = car;
    if (!car) return;
    const GameDataSystem* data = GameDataSystem::Get();
    isVipCar = Table::VipCarRewardTable::IsVipCar(car->Id);
    if (priceText) priceText->SetText(std::to_string(car->UnlockPrice));
    LoadCarIcon();
    canBuyThisCar = !data->IsCarUnlocked(car->Id) && data->DiamondCount() >= car->UnlockPrice;
    EnableFlowLight(canBuyThisCar);
    if (data->IsCarUnlocked(car->Id))
        SetUnlockedView();
    else
        SetLockedView();
}

void CarButton::LoadCarIcon() {
    UnloadCarIcon();
    if (!currentCarValue || !iconImage) return;
    iconImage->SetEnabled(false);
    loadingIconId =
        ResourceUtility::LoadSprite("Car/" + currentCarValue->Icon, [this](std::shared_ptr<platform::Sprite> sprite) {
            loadingIconId = -1;
            loadedCarIconSprite = std::move(sprite);
            iconImage->SetSprite(loadedCarIconSprite);
            iconImage->SetEnabled(true);
        });
}

void CarButton::UnloadCarIcon() {
    if (loadedCarIconSprite) {
        if (iconImage && iconImage->GetSprite() == loadedCarIconSprite) iconImage->SetSprite(nullptr);
        ResourceUtility::UnLoadAsset(loadedCarIconSprite);
        loadedCarIconSprite.reset();
    }
    if (loadingIconId >= 0) {
        ResourceUtility::TryStopLoadingResource(loadingIconId);
        loadingIconId = -1;
    }
}

void CarButton::ClearContent() {
    if (iconImage) platform::Tweens::Kill(iconImage);
    UnloadCarIcon();
    currentCarValue = nullptr;
    EnableFlowLight(false);
}

void CarButton::SetUnlockedView() {
    GarageListButtonBase::SetUnlockedView();
    canBuyThisCar = false;
    if (vipTagGameObject) vipTagGameObject->SetActive(isVipCar);
}

void CarButton::SetLockedView() {
    GarageListButtonBase::SetLockedView();
    if (vipTagGameObject) vipTagGameObject->SetActive(isVipCar);
    // A reward car has no price.
    if (isVipCar && priceRootGameObject) priceRootGameObject->SetActive(false);
    EnableFlowLight(canBuyThisCar);
}

void CarButton::SetUnSelectedView() {
    GarageListButtonBase::SetUnSelectedView();
    EnableFlowLight(canBuyThisCar);
}

void CarButton::RefreshCanBuyStatus() {
    if (!currentCarValue) return;
    const GameDataSystem* data = GameDataSystem::Get();
    canBuyThisCar =
        isVipCar || (!data->IsCarUnlocked(currentCarValue->Id) && data->DiamondCount() >= currentCarValue->UnlockPrice);
    EnableFlowLight(canBuyThisCar);
}

void CarButton::Describe(platform::FieldSet<CarButton>& f) {
    f.Base<GarageListButtonBase>().Field("vipTagGameObject", &CarButton::vipTagGameObject);
}

}  // namespace game
