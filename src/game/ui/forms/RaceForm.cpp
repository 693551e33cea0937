/*
 * Sets up the race screen on each open: the restart button is hidden, the level label refreshed,
 * the swipe hint shown and the panels moved in. The restart button appears only through a later
 * call to TryShowRestartButton.
 */
#include "game/ui/forms/RaceForm.h"

#include <string>

#include "game/core/IRaceState.h"
#include "game/data/GameDataSystem.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "game/ui/widgets/SwipeHint.h"
#include "platform/assets/FieldDescription.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void RaceForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (restartButton)
        restartButton->OnClick().AddListener([] {
            // The race is looked up at each tap, so the button acts on the current one and does
            // nothing when there is none.
            if (const IRaceState* race = IRaceState::Current()) race->RestartCurrentRace();
        });
}

void RaceForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (restartButton) restartButton->gameObject()->SetActive(false);
    RefreshLevelText();
    if (swipeHint) swipeHint->gameObject()->SetActive(true);
    for (MoveInAndOutPanel* panel : movementPanels)
        if (panel) panel->MoveIn();
}

void RaceForm::TryShowRestartButton() {
    const GameDataSystem* data = GameDataSystem::Get();
    // Level 3 is the first at which the button can appear.
    if (!restartButton || !data || data->Level() <= 2) return;
    restartButton->gameObject()->SetActive(true);
}

void RaceForm::RefreshLevelText() {
    const GameDataSystem* data = GameDataSystem::Get();
    if (!levelText || !data) return;
    const std::string level = std::to_string(data->Level());
    // The finale line depends on the place in the loop, not on the level number: at level 10 with
    // a loop place of 5 the label reads "LEVEL 10" with "RACE FINALE" below.
    levelText->SetText(data->LevelInRaceLoop() == 5 ? "LEVEL " + level + "\nRACE FINALE" : "LEVEL " + level);
}

}  // namespace game

namespace game {

void RaceForm::Describe(platform::FieldSet<RaceForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("movementPanels", &RaceForm::movementPanels)
        .Field("swipeHint", &RaceForm::swipeHint)
        .Field("levelText", &RaceForm::levelText)
        .Field("restartButton", &RaceForm::restartButton);
}

}  // namespace game
