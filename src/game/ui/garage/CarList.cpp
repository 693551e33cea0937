#include "game/ui/garage/CarList.h"

#include "platform/assets/FieldDescription.h"

#include <algorithm>
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/car/effects/CarUpgradeEffect.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarUnlockedEventArgs.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/core/events/OnPlayerChangeCarInGarageEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/garage/CarButton.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/IGarageState.h"
#include "game/ui/widgets/ScrollListEnhancement.h"

namespace game {

using platform::EventHandler;

namespace {

constexpr const char* kNoCarSelected = "没有选中任何车辆";

}  // namespace

void CarList::OnInit(void* userData) {
    GarageItemListBase::OnInit(userData);
    if (scrollListEnhancement)
        scrollListEnhancement->BindCallback(
            [this](ScrollListEnhancement::IItem* item) {
                if (auto* b = dynamic_cast<CarButton*>(item))
                    b->AddClickListener([this](GarageListButtonBase* button) { OnClickCarButton(button); });
            },
            [this](ScrollListEnhancement::IItem* item, int dataIndex) {
                auto* b = dynamic_cast<CarButton*>(item);
                if (!b || dataIndex < 0 || dataIndex >= static_cast<int>(sortedCarValues.size())) return;
                b->SetContent(sortedCarValues[static_cast<std::size_t>(dataIndex)]);
                if (b->CurrentCarValue() == selectedCarValue) {
                    b->SetSelectedView();
                } else {
                    b->SetUnSelectedView();
                    b->RefreshCanBuyStatus();
                }
            },
            [](ScrollListEnhancement::IItem* item, int) {
                if (auto* b = dynamic_cast<CarButton*>(item)) b->ClearContent();
            });
    sortedCarValues.clear();
    for (const auto& row : Table::CarTable::valueList)
        sortedCarValues.push_back(row.get());
}

void CarList::SortCars() {
    const GameDataSystem* data = GameDataSystem::Get();
    std::stable_sort(sortedCarValues.begin(), sortedCarValues.end(), [data](auto* a, auto* b) {
        const bool ownA = data->IsCarUnlocked(a->Id), ownB = data->IsCarUnlocked(b->Id);
        if (ownA != ownB) return ownA;
        return a->Id < b->Id;
    });
}

void CarList::OnOpen(const std::any& userData) {
    GarageItemListBase::OnOpen(userData);
    SortCars();
    const IGarageState* garage = IGarageState::Current();
    selectedCarValue = garage ? garage->CurrentCarValue() : nullptr;
    if (scrollListEnhancement) scrollListEnhancement->RefreshItemCount(static_cast<int>(sortedCarValues.size()));
    if (platform::EventComponent* events = Framework::EventComponent()) {
        events->Subscribe(OnCarUnlockedEventArgs::UniqueId(), EventHandler::Bind<&CarList::OnCarUnlocked>(this));
        events->Subscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&CarList::OnDiamondCountChanged>(this));
    }
}

void CarList::OnClose() {
    GarageItemListBase::OnClose();
    if (scrollListEnhancement) scrollListEnhancement->RefreshItemCount(0);
    if (platform::EventComponent* events = Framework::EventComponent()) {
        events->Unsubscribe(OnCarUnlockedEventArgs::UniqueId(), EventHandler::Bind<&CarList::OnCarUnlocked>(this));
        events->Unsubscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&CarList::OnDiamondCountChanged>(this));
    }
}

void CarList::OnSelected() {
    GarageItemListBase::OnSelected();
    if (!selectedCarValue) throw std::runtime_error(kNoCarSelected);
    RefreshFunctionButtons();
}

CarButton* CarList::ButtonOf(int carId) const {
    if (!scrollListEnhancement) return nullptr;
    for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
        if (auto* b = dynamic_cast<CarButton*>(item); b && b->CurrentCarValue() && b->CurrentCarValue()->Id == carId)
            return b;
    return nullptr;
}

void CarList::OnClickCarButton(GarageListButtonBase* button) {
    auto* carButton = dynamic_cast<CarButton*>(button);
    if (!carButton || !carButton->CurrentCarValue() || carButton->CurrentCarValue() == selectedCarValue) return;
    if (selectedCarValue)
        if (CarButton* previous = ButtonOf(selectedCarValue->Id)) previous->SetUnSelectedView();
    selectedCarValue = carButton->CurrentCarValue();
    carButton->SetSelectedView();
    if (IGarageState* garage = IGarageState::Current()) garage->OnPlayerSelectCar(selectedCarValue->Id);
    GameDataSystem* data = GameDataSystem::Get();
    if (data->IsCarUnlocked(selectedCarValue->Id)) data->SetCurrentCarId(selectedCarValue->Id);
    RefreshFunctionButtons();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Fire(this, OnPlayerChangeCarInGarageEventArgs::Create(selectedCarValue->Id));
}

void CarList::RefreshFunctionButtons() {
    if (!functionButtons) return;
    functionButtons->HidePurchase();
    // A reward car is never sold: it comes only through the daily reward.
    if (!selectedCarValue || Table::VipCarRewardTable::IsVipCar(selectedCarValue->Id)) return;
    const GameDataSystem* data = GameDataSystem::Get();
    if (data->IsCarUnlocked(selectedCarValue->Id)) return;
    functionButtons->ShowPurchase(selectedCarValue->UnlockPrice, data->DiamondCount() < selectedCarValue->UnlockPrice);
}

void CarList::OnDiamondCountChanged(void*, const platform::GameEventArgs&) {
    if (!isSelected) return;
    if (scrollListEnhancement)
        for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
            if (auto* b = dynamic_cast<CarButton*>(item)) b->RefreshCanBuyStatus();
    const GameDataSystem* data = GameDataSystem::Get();
    if (!selectedCarValue || !functionButtons || data->DiamondCount() < selectedCarValue->UnlockPrice) return;
    // A falling count does not grey the button here.
    if (functionButtons->IsPurchaseShown()) functionButtons->ShowPurchase(selectedCarValue->UnlockPrice, false);
}

void CarList::OnCarUnlocked(void*, const platform::GameEventArgs&) {
    SortCars();
    if (!scrollListEnhancement) return;
    scrollListEnhancement->RefreshItemCount(0);
    scrollListEnhancement->RefreshItemCount(static_cast<int>(sortedCarValues.size()));
}

void CarList::TryPurchase() {
    if (!selectedCarValue) throw std::runtime_error(kNoCarSelected);
    GameDataSystem* data = GameDataSystem::Get();
    const Table::CarTable::Value& car = *selectedCarValue;
    // Checked before anything is spent: an owned car or a reward car is not for sale.
    if (data->IsCarUnlocked(car.Id) || Table::VipCarRewardTable::IsVipCar(car.Id)) return;
    if (data->DiamondCount() < car.UnlockPrice) return;
    data->IncreaseDiamond(-car.UnlockPrice);
    data->UnlockCar(car.Id, false);
    data->SetCurrentCarId(car.Id);
    if (functionButtons) functionButtons->HidePurchase();
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportCarUnlocked(car.Id, data->Level(), data->TotalPlayedCount());
    // The turntable car may still be loading: the purchase stands, only the effect is skipped.
    const IGarageState* garage = IGarageState::Current();
    if (CarEntity* garageCar = garage ? garage->CurrentCar() : nullptr) CarUpgradeEffect::PlayOn(*garageCar);
    SoundUtility::PlaySound(2);
}

void CarList::ScrollToCarItem(const Table::CarTable::Value* target) {
    const auto it = std::find(sortedCarValues.begin(), sortedCarValues.end(), target);
    const int dataIndex = it == sortedCarValues.end() ? 0 : static_cast<int>(it - sortedCarValues.begin());
    if (!scrollListEnhancement) return;
    scrollListEnhancement->ScrollToDataIndexAtListFirst(
        dataIndex, 40.0f, 1.0f,
        [this](ScrollListEnhancement::IItem* item) { OnClickCarButton(dynamic_cast<GarageListButtonBase*>(item)); });
}

void CarList::Describe(platform::FieldSet<CarList>& f) {
    f.Base<GarageItemListBase>();
}

}  // namespace game
