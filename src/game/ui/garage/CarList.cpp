#include "game/ui/garage/CarList.h"

#include "platform/assets/FieldDescription.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/Framework.h"
#include "game/core/events/OnCarUnlockedEventArgs.h"
#include "game/core/events/OnPlayerChangeCarInGarageEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/garage/CarButton.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/IGarageState.h"

namespace game {

using platform::EventHandler;

namespace {

constexpr const char* kNoCarSelected = "没有选中任何车辆";

}  // namespace

void CarList::OnInit(void* userData) {
    GarageItemListBase::OnInit(userData);
    BindRows<CarButton>([this](GarageListButtonBase* button) { OnClickCarButton(button); },
                        [this](CarButton& b, int dataIndex) {
                            b.SetContent(sortedCarValues[static_cast<std::size_t>(dataIndex)]);
                            ShowSelection(b, b.CurrentCarValue() == selectedCarValue, true);
                        },
                        false);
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
    if (scrollListEnhancement) scrollListEnhancement->RefreshItemCount(RowCount());
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnCarUnlockedEventArgs::UniqueId(), EventHandler::Bind<&CarList::OnCarUnlocked>(this));
}

void CarList::OnClose() {
    GarageItemListBase::OnClose();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnCarUnlockedEventArgs::UniqueId(), EventHandler::Bind<&CarList::OnCarUnlocked>(this));
}

void CarList::OnSelected() {
    GarageItemListBase::OnSelected();
    if (!selectedCarValue) throw std::runtime_error(kNoCarSelected);
    RefreshFunctionButtons();
}

CarButton* CarList::ButtonOf(int carId) const {
    return FindButton<CarButton>(carId, [](const CarButton& b) { return b.CurrentCarValue(); });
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
    // A reward car is never sold: it comes only through the daily reward.
    const bool forSale = selectedCarValue && !Table::VipCarRewardTable::IsVipCar(selectedCarValue->Id) &&
                         !GameDataSystem::Get()->IsCarUnlocked(selectedCarValue->Id);
    RefreshPurchaseButton(forSale, forSale ? selectedCarValue->UnlockPrice : 0);
}

void CarList::RefreshCanBuyStatuses() {
    ForEachButton<CarButton>([](CarButton& b) { b.RefreshCanBuyStatus(); });
}

void CarList::OnCarUnlocked(void*, const platform::GameEventArgs&) {
    SortCars();
    ResetRows();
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
    PlayPurchaseFeedback();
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
