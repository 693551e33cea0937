/*
 * Leads the player to the engine upgrade button of the ready screen. OnEnable drops the system
 * when no guide is due, and otherwise starts a detached task that blocks input, prepares the ready
 * screen and the guide form, and waits for the panels to rest. The block must be lifted before the
 * overlay starts waiting, or the tap it waits for could not arrive. The task closes the form and
 * removes the system when done.
 */
#include "game/ui/tutorial/UpgradeEngineGuideSystem.h"

#include "game/data/GameDataSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"

namespace game {

void UpgradeEngineGuideSystem::OnEnable() {
    SystemWithId::OnEnable();
    const GameDataSystem* data = GameDataSystem::Get();
    if (!data || data->EngineLevel() > 1) {
        RemoveSelf();
        return;
    }
    GuideAsync().Forget();
}

platform::Task<> UpgradeEngineGuideSystem::GuideAsync() {
    // Nobody awaits the task, so this reference keeps the system alive across the waits below,
    // even if it is removed meanwhile.
    auto self = SharedThis(this);
    // Stricter than OnEnable, which turns away only levels above 1: a level of 0 gets this far and
    // ends here.
    if (GameDataSystem::Get()->EngineLevel() != 1) {
        RemoveSelf();
        co_return;
    }
    UIUtility::EnableFullScreenUIBlock(true);
    RaceReadyForm* ready = co_await UIUtility::WaitingFormOpen<RaceReadyForm>(RaceReadyForm::UniqueId());
    platform::ObjectRef<platform::Button> engine;
    if (ready)
        for (PlayerPropertyUpgradeButton* b : ready->UpgradeButtons()) {
            if (!b) continue;
            const bool isEngine = b->PropertyType() == PlayerPropertyType::Engine;
            b->gameObject()->SetActive(isEngine);
            if (isEngine) engine = b->Button();
        }
    // A guide form already open or on its way is joined, not opened a second time.
    GuideForm* guide = UIUtility::IsFormOpenedOrOpening(GuideForm::UniqueId())
                           ? co_await UIUtility::WaitingFormOpen<GuideForm>(GuideForm::UniqueId())
                           : co_await UIUtility::OpenFormAsync<GuideForm>(GuideForm::UniqueId());
    // The ready screen's panels slide in first; a button moving under the hand would leave it pointing at nothing.
    auto settled = [] {
        RaceReadyForm* form = UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId());
        // A closed ready form counts as settled; otherwise the wait would never end and the input
        // block would stay on.
        if (!form) return true;
        for (const MoveInAndOutPanel* panel : form->MovementPanels())
            if (panel && panel->IsMoving()) return false;
        return true;
    };
    co_await platform::WaitUntil(settled);
    UIUtility::EnableFullScreenUIBlock(false);
    platform::ObjectRef<GuideForm> overlay = guide;
    if (overlay) co_await overlay->ShowClickButtonGuideAtTopAsync(engine, {0.0f, 200.0f}, "UPGRADE!");
    UIUtility::CloseForm(GuideForm::UniqueId());
    RemoveSelf();
}

}  // namespace game
