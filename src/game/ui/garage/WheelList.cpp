/*
 * Runs the wheel list of the garage car, where a tap previews a wheel, fits it if it is owned and
 * otherwise leaves it to be bought. OnSelected starts from the wheel the car has equipped, taps
 * move selectedWheelValue on, and TryPurchase unlocks and equips that wheel. What is previewed and
 * what is equipped can differ: only the equipped id is kept in GameDataSystem, and OnUnSelected
 * loads it back onto the car.
 */
#include "game/ui/garage/WheelList.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/data/GameDataSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/WheelButton.h"

namespace game {

namespace {

// Null without a car or without a wheel loader on it; callers then skip changing the wheels on the
// model.
CarWheelLoader* WheelsOf(CarEntity* car) {
    return car ? dynamic_cast<CarWheelLoader*>(car->GetComponent(CarWheelLoader::UniqueId())) : nullptr;
}

const Table::WheelTable::Value* WheelOf(const WheelButton& b) {
    return b.WheelValue();
}

}  // namespace

// With default wheel 3 and offered wheels 5 and 7 the rows are 3, 5, 7, so row 0 is the default
// and row n is entry n - 1 of the offered list. Without a car the list is empty.
std::vector<int> WheelList::RowWheelIds() const {
    std::vector<int> ids;
    const Table::CarTable::Value* car = GarageCarValue();
    if (!car) return ids;
    ids.push_back(car->DefaultWheelId);
    ids.insert(ids.end(), car->AvailableWheelIdList.begin(), car->AvailableWheelIdList.end());
    return ids;
}

void WheelList::OnInit(void* userData) {
    GarageItemListBase::OnInit(userData);
    BindRows<WheelButton>([this](GarageListButtonBase* button) { OnButtonClicked(button); },
                          [this](WheelButton& b, int dataIndex) {
                              const int wheelId = RowWheelIds()[static_cast<std::size_t>(dataIndex)];
                              // Content and lock view come before ShowSelection, as the selected
                              // look depends on the lock state.
                              b.SetContent(wheelId);
                              // The default wheel comes with the car.
                              if (dataIndex == 0 || GameDataSystem::Get()->IsWheelUnlocked(wheelId))
                                  b.SetUnlockedView();
                              else
                                  b.SetLockedView();
                              ShowSelection(b, selectedWheelValue && selectedWheelValue->Id == wheelId,
                                            GarageCarOwned());
                          },
                          true);
}

void WheelList::OnSelected() {
    GarageItemListBase::OnSelected();
    const Table::CarTable::Value* car = GarageCarValue();
    // The equipped wheel counts as selected from the start, without a tap. An equipped id missing
    // from the table throws here.
    selectedWheelValue =
        car ? &Table::WheelTable::GetValueOrThrErr(GameDataSystem::Get()->GetCarEquippedWheelId(car->Id)) : nullptr;
    if (functionButtons) functionButtons->HidePurchase();
    // Last, so that the rows are bound with the selection made above and the equipped wheel's row
    // shows as selected.
    ResetRows();
}

void WheelList::OnUnSelected() {
    GarageItemListBase::OnUnSelected();
    // The preview ends: the car wears its fitted wheel again.
    const Table::CarTable::Value* car = GarageCarValue();
    if (CarWheelLoader* wheels = WheelsOf(GarageCar()); wheels && car)
        wheels->LoadWheels(GameDataSystem::Get()->GetCarEquippedWheelId(car->Id));
}

WheelButton* WheelList::ButtonOf(int wheelId) const {
    return FindButton<WheelButton>(wheelId, WheelOf);
}

void WheelList::RefreshFunctionButtons() {
    // Without a selection the purchase button stays as it is.
    if (!selectedWheelValue) return;
    RefreshPurchaseButton(GarageCarOwned() && !GameDataSystem::Get()->IsWheelUnlocked(selectedWheelValue->Id),
                          selectedWheelValue->Price);
}

void WheelList::RefreshCanBuyStatuses() {
    // Buttons are refreshed only for an owned car; otherwise their lights are left unchanged.
    if (GarageCarOwned()) ForEachButton<WheelButton>([](WheelButton& b) { b.RefreshCanBuyStatus(); });
}

void WheelList::OnButtonClicked(GarageListButtonBase* button) {
    auto* wheelButton = dynamic_cast<WheelButton*>(button);
    if (!wheelButton || !wheelButton->WheelValue()) return;
    const Table::WheelTable::Value* wheel = wheelButton->WheelValue();
    // A second tap on the selected wheel skips only the change of selection; the wheel is still
    // loaded and, if owned, equipped.
    if (wheel != selectedWheelValue) {
        selectedWheelValue = wheel;
        SelectButton(wheelButton);
    }
    RefreshFunctionButtons();
    // Loaded whether owned or not: for a locked wheel this is the preview.
    if (CarWheelLoader* wheels = WheelsOf(GarageCar())) wheels->LoadWheels(wheel->Id);
    GameDataSystem* data = GameDataSystem::Get();
    const Table::CarTable::Value* car = GarageCarValue();
    // The default wheel counts as owned even if it was never unlocked by id.
    const bool owned = data->IsWheelUnlocked(wheel->Id) || (car && wheel->Id == car->DefaultWheelId);
    // A locked wheel is not stored, so leaving the list puts the former wheel back on the car.
    if (owned && car) data->SetCarEquippedWheelId(car->Id, wheel->Id);
}

void WheelList::TryPurchase() {
    GameDataSystem* data = GameDataSystem::Get();
    // Everything is tested before diamonds are spent, so a refused purchase changes nothing. A
    // price equal to the diamond count passes.
    if (!selectedWheelValue || data->IsWheelUnlocked(selectedWheelValue->Id) ||
        data->DiamondCount() < selectedWheelValue->Price)
        return;
    const Table::CarTable::Value* car = GarageCarValue();
    data->IncreaseDiamond(-selectedWheelValue->Price);
    data->UnlockWheel(selectedWheelValue->Id);
    // Equipped right away, so OnUnSelected loads the bought wheel and not the one worn before.
    if (car) data->SetCarEquippedWheelId(car->Id, selectedWheelValue->Id);
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportWheelUnlocked(selectedWheelValue->Id, data->Level(), data->TotalPlayedCount());
    if (functionButtons) functionButtons->HidePurchase();
    // Null when the wheel's row is out of view; binding the row later reads the unlocked state
    // anyway.
    if (WheelButton* b = ButtonOf(selectedWheelValue->Id)) b->SetUnlockedView();
    PlayPurchaseFeedback();
}

void WheelList::Describe(platform::FieldSet<WheelList>& f) {
    f.Base<GarageItemListBase>();
}

}  // namespace game
