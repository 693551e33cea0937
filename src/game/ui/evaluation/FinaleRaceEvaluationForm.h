#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

class CarEntity;

// The result of a finale: the player's place, its diamonds and one button that takes them. The diamonds fly to
// the counters and are credited there; only then does the form report back. Its opener closes it.
// (No finishing table and no ad multiplier yet.)
class FinaleRaceEvaluationForm final : public GameUIFormLogicWithId<FinaleRaceEvaluationForm> {
public:
    class OpenParameter {
    public:
        using OnComplete = std::function<void(bool adWatched, int finalDiamondRewardCount)>;
        std::vector<platform::ObjectRef<CarEntity>> carsInRank;  // finishing order, at most four
        OnComplete onComplete;
    };

    static void Describe(platform::FieldSet<FinaleRaceEvaluationForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    platform::Button* TakeButton() const { return takeButton; }
    int PlayerDiamondRewardCount() const { return playerDiamondRewardCount; }

private:
    void OnTakeClicked();

    platform::ObjectRef<platform::Text> placeText;
    platform::ObjectRef<platform::Button> takeButton;
    platform::ObjectRef<platform::Text> takeText;
    std::optional<OpenParameter> openParameter;
    int playerDiamondRewardCount = 0;
};

}  // namespace game
