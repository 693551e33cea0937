#pragma once

#include <functional>
#include <optional>

#include "game/ui/evaluation/LuckyWheelResultForm.h"

namespace game {

// The result of a time attack: "COMPLETE!" or "TIME OUT!", the diamonds won, the lucky wheel and the way out.
// Its opener closes it.
class TimeAttackRaceEvaluationForm final
    : public GameUIFormLogicWithId<TimeAttackRaceEvaluationForm, LuckyWheelResultForm> {
public:
    using OnComplete = LuckyWheelResultForm::OnComplete;

    class OpenParameter {
    public:
        int gainDiamondCount = 0;
        bool isWin = false;
        OnComplete onComplete;
    };

    static void Describe(platform::FieldSet<TimeAttackRaceEvaluationForm>& f);

    void OnOpen(const std::any& userData) override;

    platform::Text* GainDiamondText() const { return gainText; }

protected:
    const char* WinTitle() const override { return "COMPLETE!"; }
    const char* LoseTitle() const override { return "TIME OUT!"; }
    bool PaysDiamonds() const override { return true; }

private:
    std::optional<OpenParameter> openParameter;
};

}  // namespace game
