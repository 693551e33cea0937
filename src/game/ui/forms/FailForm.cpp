/*
 * Reveals the title and two buttons of a lost race in turn, and passes clicks on to callbacks
 * given at opening. The listeners are added once in OnInit but look at openParameter when clicked,
 * so each opening can bring its own callbacks.
 */
#include "game/ui/forms/FailForm.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace game {

void FailForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (retryButton)
        retryButton->OnClick().AddListener([this] {
            if (openParameter && openParameter->retryClicked) openParameter->retryClicked();
        });
    if (garageButton)
        garageButton->OnClick().AddListener([this] {
            if (openParameter && openParameter->backToGarageClicked) openParameter->backToGarageClicked();
        });
}

void FailForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the data is of another
    // type; no reveal is started then.
    const auto* parameter = std::any_cast<OpenParameter>(&userData);
    if (!parameter) return;
    openParameter = *parameter;
    StartCoroutine(RevealCoroutine());
}

platform::Routine FailForm::RevealCoroutine() {
    using platform::Ease;
    using platform::Tween;
    using platform::Tweens;
    // Everything is shrunk before the first wait, so no button shows ahead of its turn.
    for (platform::Transform* t : {titleTransform.Get(), retryButton ? retryButton->transform() : nullptr,
                                   garageButton ? garageButton->transform() : nullptr})
        if (t) t->SetLocalScale(platform::Vector3::zero());
    if (titleTransform)
        co_yield Tween::WaitForCompletion(Tweens::Scale(titleTransform, 1.0f, 0.3f).SetEase(Ease::OutBack));
    // The title is done at 0.3 seconds, retry grows from 1.3 to 1.6, and the garage button
    // follows.
    co_yield platform::WaitForSeconds{1.0f};
    if (retryButton)
        co_yield Tween::WaitForCompletion(Tweens::Scale(retryButton->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
    // Not waited for, as no step comes after it.
    if (garageButton) Tweens::Scale(garageButton->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace game

namespace game {

void FailForm::Describe(platform::FieldSet<FailForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("titleTransform", &FailForm::titleTransform)
        .Field("retryButton", &FailForm::retryButton)
        .Field("garageButton", &FailForm::garageButton);
}

}  // namespace game
