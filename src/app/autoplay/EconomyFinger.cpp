#include "app/autoplay/EconomyFinger.h"

#include <climits>

#include "app/autoplay/AutoplayFinger.h"
#include "game/data/GameDataSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace app {

namespace {

using game::UIUtility;

template <class Form>
Form* OpenForm() {
    return UIUtility::IsFormOpened(Form::UniqueId()) ? UIUtility::GetForm<Form>(Form::UniqueId()) : nullptr;
}

const platform::GameObject* ObjectOf(const platform::Component* c) {
    return c ? c->gameObject() : nullptr;
}

}  // namespace

EconomyFinger::Step EconomyFinger::Update() {
    return OnReadyScreen();
}

EconomyFinger::Step EconomyFinger::OnReadyScreen() {
    auto* ready = OpenForm<game::RaceReadyForm>();
    game::GameDataSystem* data = game::GameDataSystem::Get();
    if (!ready || !data || !game::RaceStartHandleSystem::Get()) return Step::Idle;
    for (const game::MoveInAndOutPanel* panel : ready->MovementPanels())
        if (panel && panel->IsMoving()) return Step::Waiting;
    if (upgradedAtLevel == data->Level()) return Step::Idle;
    // The cheapest upgrade the coins pay for; the ad offer is not the thrifty player's way.
    game::PlayerPropertyUpgradeButton* cheapest = nullptr;
    for (game::PlayerPropertyUpgradeButton* b : ready->UpgradeButtons()) {
        if (!b || b->IsAdView() || !b->CanUpgradeByCoin()) continue;
        if (!cheapest || b->CurrentPrice() < cheapest->CurrentPrice()) cheapest = b;
    }
    if (!cheapest) {
        upgradedAtLevel = data->Level();
        return Step::Idle;
    }
    // Covered (the rating form asks first): the other hand answers that, and the upgrade comes after.
    if (!TapControl(ObjectOf(cheapest->Button()))) return Step::Idle;
    upgradedAtLevel = data->Level();
    return Step::Tapped;
}

}  // namespace app
