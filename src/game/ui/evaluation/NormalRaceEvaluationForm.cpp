/*
 * Opens the coin version of the wheel result: the parameter's values go to the shared ShowResult,
 * and the base class runs everything from there to the payment.
 */
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"

#include "game/ui/evaluation/LuckyWheelButton.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void NormalRaceEvaluationForm::Describe(platform::FieldSet<NormalRaceEvaluationForm>& f) {
    // The coin names in the description fill the base class's neutral gain fields, which its
    // reveal works on.
    f.Base<GameUIFormLogic>()
        .Field("titleTransform", &NormalRaceEvaluationForm::titleTransform)
        .Field("titleText", &NormalRaceEvaluationForm::titleText)
        .Field("gainCoinRoot", &NormalRaceEvaluationForm::gainRoot)
        .Field("gainCoinText", &NormalRaceEvaluationForm::gainText)
        .Field("luckyWheelButton", &NormalRaceEvaluationForm::luckyWheelButton)
        .Field("skipText", &NormalRaceEvaluationForm::skipText);
}

void NormalRaceEvaluationForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    // The pointer form of any_cast gives null for an empty or different value instead of throwing.
    if (const auto* parameter = std::any_cast<OpenParameter>(&userData)) {
        openParameter = *parameter;
        ShowResult(parameter->gainCoinCount, parameter->isWin, parameter->onComplete);
    }
    EnableChoices();
}

}  // namespace game
