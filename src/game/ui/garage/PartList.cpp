#include "game/ui/garage/PartList.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/car/CarPartHandler.h"
#include "game/car/effects/CarUpgradeEffect.h"
#include "game/core/Framework.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/IGarageState.h"
#include "game/ui/garage/PartButton.h"
#include "game/ui/widgets/ScrollListEnhancement.h"

namespace game {

using platform::EventHandler;

namespace {

const Table::CarTable::Value* GarageCarValue() {
    const IGarageState* garage = IGarageState::Current();
    return garage ? garage->CurrentCarValue() : nullptr;
}

PlayerCarPartHandler* GarageCarParts() {
    const IGarageState* garage = IGarageState::Current();
    CarEntity* car = garage ? garage->CurrentCar() : nullptr;
    return car ? dynamic_cast<PlayerCarPartHandler*>(car->GetComponent(CarPartHandler::UniqueId())) : nullptr;
}

bool OwnedFor(int partId) {
    const Table::CarTable::Value* car = GarageCarValue();
    return car && GameDataSystem::Get()->IsCarPartUnlocked(car->Id, partId);
}

bool GarageCarOwned() {
    const Table::CarTable::Value* car = GarageCarValue();
    return car && GameDataSystem::Get()->IsCarUnlocked(car->Id);
}

}  // namespace

void PartList::OnInit(void* userData) {
    GarageItemListBase::OnInit(userData);
    if (!scrollListEnhancement) return;
    scrollListEnhancement->BindCallback(
        [this](ScrollListEnhancement::IItem* item) {
            if (auto* b = dynamic_cast<PartButton*>(item)) {
                b->AddClickListener([this](GarageListButtonBase* button) { OnPartButtonClicked(button); });
                b->SetLockedView();
                b->SetUnSelectedView();
            }
        },
        [this](ScrollListEnhancement::IItem* item, int dataIndex) {
            auto* b = dynamic_cast<PartButton*>(item);
            const Table::CarTable::Value* car = GarageCarValue();
            if (!b || !car || dataIndex < 0 || dataIndex >= static_cast<int>(car->AvailablePartsIdList.size())) return;
            const int partId = car->AvailablePartsIdList[static_cast<std::size_t>(dataIndex)];
            b->SetContent(partId);
            if (OwnedFor(partId))
                b->SetUnlockedView();
            else
                b->SetLockedView();
            if (selectedPartValue && selectedPartValue->Id == partId) {
                b->SetSelectedView();
            } else {
                b->SetUnSelectedView();
                if (GarageCarOwned()) b->RefreshCanBuyStatus();
            }
        },
        [](ScrollListEnhancement::IItem* item, int) {
            if (auto* b = dynamic_cast<PartButton*>(item)) b->ClearContent();
        });
}

void PartList::OnOpen(const std::any& userData) {
    GarageItemListBase::OnOpen(userData);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&PartList::OnDiamondCountChanged>(this));
}

void PartList::OnClose() {
    GarageItemListBase::OnClose();
    if (scrollListEnhancement) scrollListEnhancement->RefreshItemCount(0);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&PartList::OnDiamondCountChanged>(this));
}

void PartList::OnSelected() {
    selectedPartValue = nullptr;
    GarageItemListBase::OnSelected();
    if (functionButtons) functionButtons->HidePurchase();
    if (!scrollListEnhancement) return;
    const Table::CarTable::Value* car = GarageCarValue();
    scrollListEnhancement->RefreshItemCount(0);
    scrollListEnhancement->RefreshItemCount(car ? static_cast<int>(car->AvailablePartsIdList.size()) : 0);
}

void PartList::OnUnSelected() {
    GarageItemListBase::OnUnSelected();
    if (PlayerCarPartHandler* parts = GarageCarParts()) parts->ClearPreviewParts();
    if (scrollListEnhancement)
        for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
            if (auto* b = dynamic_cast<PartButton*>(item)) b->SetUnSelectedView();
}

PartButton* PartList::ButtonOf(int partId) const {
    if (!scrollListEnhancement) return nullptr;
    for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
        if (auto* b = dynamic_cast<PartButton*>(item);
            b && b->CurrentPartValue() && b->CurrentPartValue()->Id == partId)
            return b;
    return nullptr;
}

void PartList::OnPartButtonClicked(GarageListButtonBase* button) {
    auto* partButton = dynamic_cast<PartButton*>(button);
    if (!partButton || !partButton->CurrentPartValue() || partButton->CurrentPartValue() == selectedPartValue) return;
    selectedPartValue = partButton->CurrentPartValue();
    if (scrollListEnhancement)
        for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems()) {
            auto* b = dynamic_cast<PartButton*>(item);
            if (!b) continue;
            if (b == partButton) {
                b->SetSelectedView();
            } else {
                b->SetUnSelectedView();
                if (GarageCarOwned()) b->RefreshCanBuyStatus();
            }
        }
    if (PlayerCarPartHandler* parts = GarageCarParts()) {
        parts->ClearPreviewParts();
        parts->PreviewPart(selectedPartValue->Id);
    }
    if (!functionButtons) return;
    if (!GarageCarOwned() || OwnedFor(selectedPartValue->Id))
        functionButtons->HidePurchase();
    else
        functionButtons->ShowPurchase(selectedPartValue->Price,
                                      GameDataSystem::Get()->DiamondCount() < selectedPartValue->Price);
}

void PartList::OnDiamondCountChanged(void*, const platform::GameEventArgs&) {
    if (!isSelected) return;
    if (GarageCarOwned() && scrollListEnhancement)
        for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
            if (auto* b = dynamic_cast<PartButton*>(item)) b->RefreshCanBuyStatus();
    if (selectedPartValue && functionButtons && functionButtons->IsPurchaseShown() &&
        selectedPartValue->Price <= GameDataSystem::Get()->DiamondCount())
        functionButtons->ShowPurchase(selectedPartValue->Price, false);
}

void PartList::TryPurchase() {
    GameDataSystem* data = GameDataSystem::Get();
    const Table::CarTable::Value* car = GarageCarValue();
    // Checked before anything is spent: a part of a car not owned, or one owned already, is not for sale.
    if (!selectedPartValue || !car || !data->IsCarUnlocked(car->Id) || OwnedFor(selectedPartValue->Id)) return;
    if (data->DiamondCount() < selectedPartValue->Price) return;
    data->IncreaseDiamond(-selectedPartValue->Price);
    data->UnlockCarPart(car->Id, selectedPartValue->Id);
    if (functionButtons) functionButtons->HidePurchase();
    if (PlayerCarPartHandler* parts = GarageCarParts()) {
        parts->ClearPreviewParts();
        parts->RefreshAllPartsVisibility();
    }
    if (ReportEventSystem* report = ReportEventSystem::Get())
        report->ReportCarPartUnlocked(selectedPartValue->Id, data->Level(), data->TotalPlayedCount());
    if (PartButton* b = ButtonOf(selectedPartValue->Id)) b->SetUnlockedView();
    const IGarageState* garage = IGarageState::Current();
    if (CarEntity* garageCar = garage ? garage->CurrentCar() : nullptr) CarUpgradeEffect::PlayOn(*garageCar);
    SoundUtility::PlaySound(2);
}

void PartList::Describe(platform::FieldSet<PartList>& f) {
    f.Base<GarageItemListBase>();
}

}  // namespace game
