#pragma once

#include <functional>
#include <optional>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The result of a time attack: the title, the diamonds won and one button that takes them. The diamonds fly to
// the counters and are credited there; only then does the form report back. Its opener closes it.
// (No lucky wheel yet: the reward is always taken as it is, without an ad.)
class TimeAttackRaceEvaluationForm final : public GameUIFormLogicWithId<TimeAttackRaceEvaluationForm> {
public:
    using OnComplete = std::function<void(bool isRewardAdWatched, int luckyWheelMultiplier)>;

    class OpenParameter {
    public:
        int gainDiamondCount = 0;
        bool isWin = false;
        OnComplete onComplete;
    };

    static void Describe(platform::FieldSet<TimeAttackRaceEvaluationForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    platform::Button* TakeButton() const { return takeButton; }

private:
    void OnTakeClicked();

    platform::ObjectRef<platform::Text> titleText;
    platform::ObjectRef<platform::Text> gainDiamondText;
    platform::ObjectRef<platform::Button> takeButton;
    platform::ObjectRef<platform::Text> takeText;
    std::optional<OpenParameter> openParameter;
};

}  // namespace game
