/*
 * Runs the garage screen by wiring button taps to the item lists, the reward ad and the return to
 * the race. OnInit attaches the listeners, OnOpen goes through the same handler as a tab tap, and
 * that handler keeps activeItemList pointing at the list it opened last. Purchases are forwarded
 * to that list, so the form holds no buying rules of its own. OnClose undoes the selection to
 * ready the form for its next opening.
 */
#include "game/ui/garage/GarageForm.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/core/Framework.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "game/core/procedures/ProcedureGarage.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/ads/RewardAdLocate.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/CarPropertyPanel.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/GarageItemListBase.h"
#include "game/ui/garage/PageTab.h"
#include "game/ui/garage/WheelList.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

namespace {

// Used for both the label and the reward animation, so the two read the same setting; it is 0 when
// the settings are missing.
int FreeDiamonds() {
    const auto* s = Utility::SettingUtility::GameSetting();
    return s ? s->FreeDiamondCountInGarage() : 0;
}

// The garage's way back to the race (the race side's GameUtility does the same from above the forms).
void GotoRaceScene() {
    auto* procedures = Framework::ProcedureComponent();
    platform::ProcedureBase* procedure = procedures ? procedures->CurrentProcedure() : nullptr;
    // With no procedure running the tap is ignored, but a procedure other than the garage's is
    // treated as an error and throws.
    if (!procedure) return;
    auto* garage = dynamic_cast<ProcedureGarage*>(procedure);
    if (!garage) throw std::runtime_error("需要从ProcedureGarage开始比赛");
    garage->EnterRaceSceneAsync().Forget();
}

}  // namespace

void GarageForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    // Listeners are attached here and not in OnOpen, where every reopening would add them again.
    // Each button is optional, and a missing one only loses its own action.
    if (functionButtons) {
        if (functionButtons->PurchaseButton())
            functionButtons->PurchaseButton()->OnClick().AddListener([this] { OnPurchaseButtonClicked(); });
        if (functionButtons->BackButton())
            functionButtons->BackButton()->OnClick().AddListener([] { GotoRaceScene(); });
    }
    if (carPageTab && carPageTab->Button())
        carPageTab->Button()->OnClick().AddListener([this] { OnPageTabClicked(carPageTab); });
    if (wheelPageTab && wheelPageTab->Button())
        wheelPageTab->Button()->OnClick().AddListener([this] { OnPageTabClicked(wheelPageTab); });
    if (freeDiamondCountText) freeDiamondCountText->SetText("+" + std::to_string(FreeDiamonds()));
    if (freeDiamondButton) freeDiamondButton->OnClick().AddListener([this] { OnFreeDiamondClicked(); });
}

void GarageForm::OnFreeDiamondClicked() {
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    // The tap does nothing when there is no ad system or no reward ad can be shown.
    if (!ads || !ads->CanShowReward()) return;
    ads->ShowReward([this](bool watched) {
        // An ad that was not watched to its reward gives neither the animation nor the report.
        if (!watched) return;
        // The burst starts at the button's position with 0 coins and the free diamonds. Without
        // the coin form it is skipped, yet the report below is still sent.
        if (auto* coins = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId()); coins && freeDiamondButton)
            coins->BurstCoinAndDiamondAnimation(0, FreeDiamonds(), freeDiamondButton->transform()->Position(), nullptr);
        if (ReportEventSystem* report = ReportEventSystem::Get())
            report->ReportRewardAdClose(RewardAdLocate::GarageFreeDiamondReward, GameDataSystem::Get()->Level(), 0);
    });
}

void GarageForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    // Acts as a tap on the car tab, so the first list is opened by the same code as later ones.
    OnPageTabClicked(carPageTab);
}

void GarageForm::OnPageTabClicked(PageTab* clickedTab) {
    // Walks all lists, opening the wanted one and closing the rest. CloseList therefore also runs
    // on lists that were not open, and OnUnSelected has to tolerate that.
    auto open = [this](auto isWanted) {
        for (GarageItemListBase* list : itemLists) {
            if (!list) continue;
            if (isWanted(list)) {
                list->OpenList();
                activeItemList = list;
            } else {
                list->CloseList();
            }
        }
    };
    // A tab that is already active does not reopen its list. The null test after the comparison
    // matters: with no car tab, OnOpen passes null, which would otherwise equal the missing tab.
    if (clickedTab == carPageTab && carPageTab && !carPageTab->IsTabActive())
        open([](GarageItemListBase* l) { return dynamic_cast<CarList*>(l) != nullptr; });
    else if (clickedTab == wheelPageTab && wheelPageTab && !wheelPageTab->IsTabActive())
        open([](GarageItemListBase* l) { return dynamic_cast<WheelList*>(l) != nullptr; });
    // Marked only after the checks above, which need the tabs' state from before the tap; marking
    // first would make the tapped tab look active and its list would not open.
    if (carPageTab) carPageTab->SetAsSelected(clickedTab == carPageTab);
    if (wheelPageTab) wheelPageTab->SetAsSelected(clickedTab == wheelPageTab);
}

void GarageForm::OnPurchaseButtonClicked() {
    // Before a list has been opened, or after the form has closed, the tap has no target and is
    // dropped.
    if (activeItemList) activeItemList->TryPurchase();
}

void GarageForm::OnClose(bool isShutdown, void* userData) {
    GameUIFormLogic::OnClose(isShutdown, userData);
    // On shutdown only the base class cleans up; lists and tabs are left alone.
    if (isShutdown) return;
    if (activeItemList) activeItemList->CloseList();
    activeItemList = nullptr;
    // Both tabs are unselected so that the next OnOpen finds the car tab inactive and opens its
    // list again.
    if (carPageTab) carPageTab->SetAsSelected(false);
    if (wheelPageTab) wheelPageTab->SetAsSelected(false);
}

void GarageForm::Describe(platform::FieldSet<GarageForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("functionButtons", &GarageForm::functionButtons)
        .Field("carPageTab", &GarageForm::carPageTab)
        .Field("wheelPageTab", &GarageForm::wheelPageTab)
        .Field("freeDiamondButton", &GarageForm::freeDiamondButton)
        .Field("freeDiamondCountText", &GarageForm::freeDiamondCountText)
        .Field("propertyPanel", &GarageForm::propertyPanel)
        .Field("itemLists", &GarageForm::itemLists);
}

}  // namespace game
