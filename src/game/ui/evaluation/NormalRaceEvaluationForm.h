#pragma once

#include <functional>
#include <optional>

#include "game/ui/evaluation/LuckyWheelResultForm.h"

namespace game {

// The result of a normal race: "YOU WIN" or "YOU LOST", the coins won, the lucky wheel and the way out. Its opener
// closes it.
class NormalRaceEvaluationForm final : public GameUIFormLogicWithId<NormalRaceEvaluationForm, LuckyWheelResultForm> {
public:
    using OnComplete = LuckyWheelResultForm::OnComplete;

    class OpenParameter {
    public:
        int gainCoinCount = 0;
        bool isWin = false;
        OnComplete onComplete;
    };

    static void Describe(platform::FieldSet<NormalRaceEvaluationForm>& f);

    void OnOpen(const std::any& userData) override;

    platform::Text* GainCoinText() const { return gainText; }

protected:
    const char* WinTitle() const override { return "YOU WIN"; }
    const char* LoseTitle() const override { return "YOU LOST"; }
    bool PaysDiamonds() const override { return false; }

private:
    std::optional<OpenParameter> openParameter;
};

}  // namespace game
