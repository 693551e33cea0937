/*
 * Swaps a tab between its active and inactive background and puts a moving light on the inactive
 * one when the player can afford something of the tab's kind. SetAsSelected does the swap and
 * decides on the light, while a change of the diamond count between OnOpen and OnClose repeats
 * only the decision on the subscription. Both rely on CheckHaveAnyItemCanPurchase, which scans the
 * tables anew on each call and compares prices with the current diamonds.
 */
#include "game/ui/garage/PageTab.h"

#include "platform/assets/FieldDescription.h"

#include <stdexcept>

#include "game/core/Framework.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/WheelTable.h"
#include "game/ui/rendering/UIFlowLightMaterialUpdateSystem.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Image.h"

namespace game {

using platform::EventHandler;

void PageTab::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&PageTab::OnDiamondCountChanged>(this));
}

// Undoes the subscription of OnOpen with the same event id, method and object; one left behind
// would keep a handler bound to this closed tab.
void PageTab::OnClose() {
    StaticUIElement::OnClose();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnDiamondCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&PageTab::OnDiamondCountChanged>(this));
}

void PageTab::SubscribeFlowLight(bool subscribe) {
    // Recorded before the early return, so the flag holds the last request even when there is no
    // update system or image to pass it to.
    flowLightSubscribed = subscribe;
    auto* updater = UIFlowLightMaterialUpdateSystem::Get();
    if (!updater || !inActiveBgImage) return;
    if (subscribe)
        updater->SubscribeImage(inActiveBgImage);
    else
        updater->UnsubscribeImage(inActiveBgImage);
}

void PageTab::SetAsSelected(bool isSelected) {
    isTabActive = isSelected;
    if (activeBgImage) activeBgImage->SetEnabled(isSelected);
    if (inActiveBgImage) inActiveBgImage->SetEnabled(!isSelected);
    // The active tab needs no lure: both images drop the light material and the updates stop.
    if (isSelected) {
        if (activeBgImage) activeBgImage->SetMaterial(nullptr);
        if (inActiveBgImage) inActiveBgImage->SetMaterial(nullptr);
        SubscribeFlowLight(false);
        return;
    }
    if (!CheckHaveAnyItemCanPurchase()) return;
    if (activeBgImage) activeBgImage->SetMaterial(flowLightMaterial);
    if (inActiveBgImage) inActiveBgImage->SetMaterial(flowLightMaterial);
    SubscribeFlowLight(true);
}

void PageTab::OnDiamondCountChanged(void*, const platform::GameEventArgs&) {
    SubscribeFlowLight(CheckHaveAnyItemCanPurchase());
}

// Stops at the first item that is still locked and costs no more than the diamonds at hand. With
// 500 diamonds a price of 500 counts, 501 does not.
bool PageTab::CheckHaveAnyItemCanPurchase() const {
    const GameDataSystem* data = GameDataSystem::Get();
    const int diamonds = data->DiamondCount();
    switch (type) {
        case PageType::Cars:
            for (const auto& car : Table::CarTable::valueList)
                if (!data->IsCarUnlocked(car->Id) && car->UnlockPrice <= diamonds) return true;
            return false;
        case PageType::Parts:
            // Parts are unlocked per car, so the same part id may be owned on one car and for sale
            // on another. Cars not owned are passed over, as their parts cannot be bought yet.
            for (const auto& car : Table::CarTable::valueList) {
                if (!data->IsCarUnlocked(car->Id)) continue;
                for (int partId : car->AvailablePartsIdList) {
                    if (data->IsCarPartUnlocked(car->Id, partId)) continue;
                    // A part id without a record in the table is skipped, whereas an unknown wheel
                    // id below throws.
                    auto it = Table::CarPartsTable::valueDic.find(partId);
                    if (it != Table::CarPartsTable::valueDic.end() && it->second->Price <= diamonds) return true;
                }
            }
            return false;
        case PageType::Wheels:
            // A wheel is unlocked by its id alone, not per car, but it only counts here if an
            // owned car offers it. The price is looked up only for wheels still locked.
            for (const auto& car : Table::CarTable::valueList) {
                if (!data->IsCarUnlocked(car->Id)) continue;
                for (int wheelId : car->AvailableWheelIdList)
                    if (!data->IsWheelUnlocked(wheelId) &&
                        Table::WheelTable::GetValueOrThrErr(wheelId).Price <= diamonds)
                        return true;
            }
            return false;
        default:
            // Reached when type holds a number outside the enum, such as 3.
            throw std::out_of_range("type");
    }
}

void PageTab::Describe(platform::FieldSet<PageTab>& f) {
    f.Base<StaticUIElement>()
        .Field("type", &PageTab::type)
        .Field("activeBgImage", &PageTab::activeBgImage)
        .Field("inActiveBgImage", &PageTab::inActiveBgImage)
        .Field("flowLightMaterial", &PageTab::flowLightMaterial)
        .Field("button", &PageTab::button);
}

}  // namespace game
