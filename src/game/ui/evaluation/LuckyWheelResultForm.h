#pragma once

#include <functional>

#include "platform/engine/Object.h"
#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace game {

class LuckyWheelButton;

// What the normal and the time-attack result forms share: the title, the reward line, the lucky wheel and the
// "{0} IS ENOUGH" way out. A tap on the wheel and a rewarded ad watched to the end pay the reward times the
// multiplier under the pointer; the text pays it as it is. The reward flies to the counters and is credited
// there; only then is the opener told. One payment per opening.
class LuckyWheelResultForm : public GameUIFormLogic {
public:
    using OnComplete = std::function<void(bool isRewardAdWatched, int luckyWheelMultiplier)>;

    platform::Transform* TitleTransform() const { return titleTransform; }
    platform::Text* TitleText() const { return titleText; }
    platform::Text* SkipText() const { return skipText; }
    LuckyWheelButton* LuckyWheel() const { return luckyWheelButton; }

    void OnInit(void* userData) override;

protected:
    // The open of a form with its parameter's values (an open without one leaves the texts as they were).
    void ShowResult(int gainCount, bool isWin, OnComplete onComplete);
    // Every open: both ways out usable again.
    void EnableChoices();

    virtual const char* WinTitle() const = 0;
    virtual const char* LoseTitle() const = 0;
    // Coins or diamonds.
    virtual bool PaysDiamonds() const = 0;

    platform::ObjectRef<platform::Transform> titleTransform;
    platform::ObjectRef<platform::Text> titleText;
    platform::ObjectRef<platform::Transform> gainRoot;
    platform::ObjectRef<platform::Text> gainText;
    LuckyWheelButton* luckyWheelButton = nullptr;
    platform::ObjectRef<platform::Text> skipText;

private:
    void OnLuckyWheelStopped(int multiplier);
    void OnRewardAdResult(bool rewarded, int multiplier);
    void OnSkipClicked();
    void DisableChoices();
    // Flies `count` to its counter from `from`, then calls the opener back.
    void Pay(int count, platform::Vector3 from, bool isRewardAdWatched, int multiplier);
    platform::Routine RevealRoutine();

    int gainCount = 0;
    bool isWin = false;
    OnComplete onComplete;
};

}  // namespace game
