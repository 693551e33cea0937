/*
 * Opens the diamond version of the wheel result, handing the parameter's count, outcome and
 * callback to the shared ShowResult before the choices are enabled.
 */
#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"

#include "game/ui/evaluation/LuckyWheelButton.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The diamond names fill the gain fields inherited from the shared result form.
void TimeAttackRaceEvaluationForm::Describe(platform::FieldSet<TimeAttackRaceEvaluationForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("titleTransform", &TimeAttackRaceEvaluationForm::titleTransform)
        .Field("titleText", &TimeAttackRaceEvaluationForm::titleText)
        .Field("gainDiamondRoot", &TimeAttackRaceEvaluationForm::gainRoot)
        .Field("gainDiamondText", &TimeAttackRaceEvaluationForm::gainText)
        .Field("luckyWheelButton", &TimeAttackRaceEvaluationForm::luckyWheelButton)
        .Field("skipText", &TimeAttackRaceEvaluationForm::skipText);
}

void TimeAttackRaceEvaluationForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (const auto* parameter = std::any_cast<OpenParameter>(&userData)) {
        openParameter = *parameter;
        ShowResult(parameter->gainDiamondCount, parameter->isWin, parameter->onComplete);
    }
    // Stands outside the condition because a payment leaves the choices switched off, and an open
    // without a parameter must bring them back as well.
    EnableChoices();
}

}  // namespace game
