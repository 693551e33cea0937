#pragma once

#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "game/ui/widgets/SwipeHint.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The in-race display: level title, restart button, swipe hint, and as its widgets the race progress bar and
// the time-attack timer.
class RaceForm final : public GameUIFormLogicWithId<RaceForm> {
public:
    static void Describe(platform::FieldSet<RaceForm>& f);

    // The swipe hint widget, or null when the form has none.
    game::SwipeHint* SwipeHint() const { return swipeHint; }
    platform::Button* RestartButton() const { return restartButton; }
    platform::Text* LevelText() const { return levelText; }
    const std::vector<platform::ObjectRef<MoveInAndOutPanel>>& MovementPanels() const { return movementPanels; }
    // Shows the restart button, except on levels 1 and 2.
    void TryShowRestartButton();

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void RefreshLevelText();

    std::vector<platform::ObjectRef<MoveInAndOutPanel>> movementPanels;
    platform::ObjectRef<game::SwipeHint> swipeHint;
    platform::ObjectRef<platform::Text> levelText;
    platform::ObjectRef<platform::Button> restartButton;
};

}  // namespace game
