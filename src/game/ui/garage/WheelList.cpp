#include "game/ui/garage/WheelList.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/car/effects/CarUpgradeEffect.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/core/Framework.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/IGarageState.h"
#include "game/ui/garage/WheelButton.h"
#include "game/ui/widgets/ScrollListEnhancement.h"

namespace game {

using platform::EventHandler;

namespace {

const Table::CarTable::Value* GarageCarValue() {
    const IGarageState* garage = IGarageState::Current();
    return garage ? garage->CurrentCarValue() : nullptr;
}

CarWheelLoader* GarageCarWheels() {
    const IGarageState* garage = IGarageState::Current();
    CarEntity* car = garage ? garage->CurrentCar() : nullptr;
    return car ? dynamic_cast<CarWheelLoader*>(car->GetComponent(CarWheelLoader::UniqueId())) : nullptr;
}

}  // namespace

std::vector<int> WheelList::RowWheelIds() const {
    std::vector<int> ids;
    const Table::CarTable::Value* car = GarageCarValue();
    if (!car) return ids;
    ids.push_back(car->DefaultWheelId);
    ids.insert(ids.end(), car->AvailableWheelIdList.begin(), car->AvailableWheelIdList.end());
    return ids;
}

bool WheelList::GarageCarOwned() const {
    const Table::CarTable::Value* car = GarageCarValue();
    return car && GameDataSystem::Get()->IsCarUnlocked(car->Id);
}

void WheelList::OnInit(void* userData) {
    GarageItemListBase::OnInit(userData);
    if (!scrollListEnhancement) return;
    scrollListEnhancement->BindCallback(
        [this](ScrollListEnhancement::IItem* item) {
            if (auto* b = dynamic_cast<WheelButton*>(item)) {
                b->AddClickListener([this](GarageListButtonBase* button) { OnButtonClicked(button); });
                b->SetLockedView();
                b->SetUnSelectedView();
            }
        },
        [this](ScrollListEnhancement::IItem* item, int dataIndex) {
            auto* b = dynamic_cast<WheelButton*>(item);
            const std::vector<int> ids = RowWheelIds();
            if (!b || dataIndex < 0 || dataIndex >= static_cast<int>(ids.size())) return;
            const int wheelId = ids[static_cast<std::size_t>(dataIndex)];
            b->SetContent(wheelId);
            // The default wheel comes with the car.
            if (dataIndex == 0 || GameDataSystem::Get()->IsWheelUnlocked(wheelId))
                b->SetUnlockedView();
            else
                b->SetLockedView();
            if (selectedWheelValue && selectedWheelValue->Id == wheelId) {
                b->SetSelectedView();
            } else {
                b->SetUnSelectedView();
                if (GarageCarOwned()) b->RefreshCanBuyStatus();
            }
        },
        [](ScrollListEnhancement::IItem* item, int) {
            if (auto* b = dynamic_cast<WheelButton*>(item)) b->ClearContent();
        });
}

void WheelList::OnOpen(const std::any& userData) {
    GarageItemListBase::OnOpen(userData);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&WheelList::OnDiamondCountChanged>(this));
}

void WheelList::OnClose() {
    GarageItemListBase::OnClose();
    if (scrollListEnhancement) scrollListEnhancement->RefreshItemCount(0);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&WheelList::OnDiamondCountChanged>(this));
}

void WheelList::OnSelected() {
    GarageItemListBase::OnSelected();
    const Table::CarTable::Value* car = GarageCarValue();
    selectedWheelValue =
        car ? &Table::WheelTable::GetValueOrThrErr(GameDataSystem::Get()->GetCarEquippedWheelId(car->Id)) : nullptr;
    if (functionButtons) functionButtons->HidePurchase();
    if (!scrollListEnhancement) return;
    scrollListEnhancement->RefreshItemCount(0);
    scrollListEnhancement->RefreshItemCount(static_cast<int>(RowWheelIds().size()));
}

void WheelList::OnUnSelected() {
    GarageItemListBase::OnUnSelected();
    // The preview ends: the car wears its fitted wheel again.
    const Table::CarTable::Value* car = GarageCarValue();
    if (CarWheelLoader* wheels = GarageCarWheels(); wheels && car)
        wheels->LoadWheels(GameDataSystem::Get()->GetCarEquippedWheelId(car->Id));
}

WheelButton* WheelList::ButtonOf(int wheelId) const {
    if (!scrollListEnhancement) return nullptr;
    for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
        if (auto* b = dynamic_cast<WheelButton*>(item); b && b->WheelValue() && b->WheelValue()->Id == wheelId)
            return b;
    return nullptr;
}

void WheelList::RefreshPurchaseButton() {
    if (!functionButtons || !selectedWheelValue) return;
    const GameDataSystem* data = GameDataSystem::Get();
    if (GarageCarOwned() && !data->IsWheelUnlocked(selectedWheelValue->Id))
        functionButtons->ShowPurchase(selectedWheelValue->Price, data->DiamondCount() < selectedWheelValue->Price);
    else
        functionButtons->HidePurchase();
}

void WheelList::OnButtonClicked(GarageListButtonBase* button) {
    auto* wheelButton = dynamic_cast<WheelButton*>(button);
    if (!wheelButton || !wheelButton->WheelValue()) return;
    const Table::WheelTable::Value* wheel = wheelButton->WheelValue();
    if (wheel != selectedWheelValue) {
        selectedWheelValue = wheel;
        if (scrollListEnhancement)
            for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems()) {
                auto* b = dynamic_cast<WheelButton*>(item);
                if (!b) continue;
                if (b == wheelButton) {
                    b->SetSelectedView();
                } else {
                    b->SetUnSelectedView();
                    if (GarageCarOwned()) b->RefreshCanBuyStatus();
                }
            }
    }
    RefreshPurchaseButton();
    if (CarWheelLoader* wheels = GarageCarWheels()) wheels->LoadWheels(wheel->Id);
    GameDataSystem* data = GameDataSystem::Get();
    const Table::CarTable::Value* car = GarageCarValue();
    const bool owned = data->IsWheelUnlocked(wheel->Id) || (car && wheel->Id == car->DefaultWheelId);
    if (owned && car) data->SetCarEquippedWheelId(car->Id, wheel->Id);
}

void WheelList::OnDiamondCountChanged(void*, const platform::GameEventArgs&) {
    if (!isSelected) return;
    if (GarageCarOwned() && scrollListEnhancement)
        for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
            if (auto* b = dynamic_cast<WheelButton*>(item)) b->RefreshCanBuyStatus();
    const GameDataSystem* data = GameDataSystem::Get();
    if (selectedWheelValue && functionButtons && functionButtons->IsPurchaseShown() &&
        selectedWheelValue->Price <= data->DiamondCount())
        functionButtons->ShowPurchase(selectedWheelValue->Price, false);
}

void WheelList::TryPurchase() {
    GameDataSystem* data = GameDataSystem::Get();
    if (!selectedWheelValue || data->IsWheelUnlocked(selectedWheelValue->Id) ||
        data->DiamondCount() < selectedWheelValue->Price)
        return;
    const Table::CarTable::Value* car = GarageCarValue();
    data->IncreaseDiamond(-selectedWheelValue->Price);
    data->UnlockWheel(selectedWheelValue->Id);
    if (car) data->SetCarEquippedWheelId(car->Id, selectedWheelValue->Id);
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportWheelUnlocked(selectedWheelValue->Id, data->Level(), data->TotalPlayedCount());
    if (functionButtons) functionButtons->HidePurchase();
    if (WheelButton* b = ButtonOf(selectedWheelValue->Id)) b->SetUnlockedView();
    const IGarageState* garage = IGarageState::Current();
    if (CarEntity* garageCar = garage ? garage->CurrentCar() : nullptr) CarUpgradeEffect::PlayOn(*garageCar);
    SoundUtility::PlaySound(2);
}

void WheelList::Describe(platform::FieldSet<WheelList>& f) {
    f.Base<GarageItemListBase>();
}

}  // namespace game
