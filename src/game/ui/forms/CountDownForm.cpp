/*
 * Plays the count-down as one coroutine, started on each open. Every number swells and shrinks
 * within one interval, and each step waits for the tween before it. The completion event goes out
 * before "GO!" appears, so listeners can act while that text is still popping up and fading. The
 * form closes itself at the end.
 */
#include "game/ui/forms/CountDownForm.h"

#include <string>

#include "game/core/Framework.h"
#include "game/core/events/OnStartCountDownCompleteEventArgs.h"
#include "game/services/sound/SoundUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/framework/EventComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void CountDownForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    // May end up null; the coroutine then falls back to the transform of the text.
    countDownTextTransform = countDownText ? countDownText->GetComponent<platform::RectTransform>() : nullptr;
}

void CountDownForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    StartCoroutine(CountDownCoroutine());
}

platform::Routine CountDownForm::CountDownCoroutine() {
    using platform::Tween;
    using platform::Tweens;
    if (!countDownText) co_return;
    platform::Transform* textTransform =
        countDownTextTransform ? countDownTextTransform->transform() : countDownText->transform();
    // The last count faded the reused text out.
    countDownText->SetColor(platform::Color::white());
    int counter = startCountDownNumber;
    textTransform->SetLocalScale(platform::Vector3::zero());
    // Half the interval grows the number and half shrinks it. By default that is 3 numbers of 0.5
    // + 0.5 seconds, the 3 seconds CountDownSeconds() reports.
    const float halfInterval = countDownInterval * 0.5f;
    // A start number of 0 or less skips straight to the event and "GO!".
    while (counter > 0) {
        countDownText->SetText(std::to_string(counter));
        SoundUtility::PlaySound(3);
        co_yield Tween::WaitForCompletion(Tweens::Scale(textTransform, 1.0f, halfInterval));
        co_yield Tween::WaitForCompletion(Tweens::Scale(textTransform, 0.0f, halfInterval));
        --counter;
    }
    // The form stays for about 0.8 seconds after this: 0.3 for the pop and 0.5 for the fade.
    if (auto* events = Framework::EventComponent()) events->Fire(this, OnStartCountDownCompleteEventArgs::Create());
    countDownText->SetText("GO!");
    SoundUtility::PlaySound(4);
    co_yield Tween::WaitForCompletion(Tweens::Scale(textTransform, 1.0f, 0.3f).SetEase(platform::Ease::OutBack));
    platform::Text* text = countDownText;
    co_yield Tween::WaitForCompletion(
        Tweens::To([text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, 0.0f, 0.5f)
            .SetTarget(text));
    CloseSelf();
}

}  // namespace game

namespace game {

void CountDownForm::Describe(platform::FieldSet<CountDownForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("countDownText", &CountDownForm::countDownText)
        .Field("startCountDownNumber", &CountDownForm::startCountDownNumber)
        .Field("countDownInterval", &CountDownForm::countDownInterval);
}

}  // namespace game
