#pragma once

#include <functional>
#include <optional>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The result of a normal race: the title, the coins won and one button that takes them. The coins fly to the
// counters and are credited there; only then does the form report back. Its opener closes it.
// (No lucky wheel yet: the reward is always taken as it is, without an ad.)
class NormalRaceEvaluationForm final : public GameUIFormLogicWithId<NormalRaceEvaluationForm> {
public:
    using OnComplete = std::function<void(bool isRewardAdWatched, int luckyWheelMultiplier)>;

    class OpenParameter {
    public:
        int gainCoinCount = 0;
        bool isWin = false;
        OnComplete onComplete;
    };

    static void Describe(platform::FieldSet<NormalRaceEvaluationForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    platform::Button* TakeButton() const { return takeButton; }
    platform::Text* TitleText() const { return titleText; }
    platform::Text* GainCoinText() const { return gainCoinText; }

private:
    void OnTakeClicked();

    platform::ObjectRef<platform::Text> titleText;
    platform::ObjectRef<platform::Text> gainCoinText;
    platform::ObjectRef<platform::Button> takeButton;
    platform::ObjectRef<platform::Text> takeText;
    std::optional<OpenParameter> openParameter;
};

}  // namespace game
