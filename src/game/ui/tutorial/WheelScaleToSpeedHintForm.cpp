/*
 * Shows the player's wheel size as a speed: each frame the normalized wheel scale w becomes a
 * needle angle and a bar fill, both driven by 1 - w. The window grows in on opening and shrinks
 * away before the form closes itself. Both tweens drive the same scale, so each start first kills
 * whatever is still running on it.
 */
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"

#include "game/car/input/CarInputBase.h"
#include "game/ui/tutorial/TutorialRace.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

void WheelScaleToSpeedHintForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    if (!windowRoot) return;
    platform::Tweens::Kill(windowRoot->transform());
    // Growth starts from nothing whatever scale an earlier showing left; OutBack then overshoots
    // full size slightly before settling.
    windowRoot->transform()->SetLocalScale(Vector3::zero());
    platform::Tweens::Scale(windowRoot->transform(), 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
}

void WheelScaleToSpeedHintForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameUIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    const CarInputBase* input = TutorialRace::PlayerInput();
    // Without an input or one of the needle's points the whole update is skipped, so the bar too
    // keeps its last reading.
    if (!input || !meterPointerRoot || !meterMinValuePoint || !meterMaxValuePoint) return;
    const float w = input->WheelScaleNormalized();
    const Vector3 pivot = meterPointerRoot->transform()->Position();
    // Both directions are taken afresh from the marks' world positions, so the needle keeps to
    // them if the window moves.
    const Vector3 toMin = (meterMinValuePoint->transform()->Position() - pivot).Normalized();
    const Vector3 toMax = (meterMaxValuePoint->transform()->Position() - pivot).Normalized();
    // The needle's up turns from the lowest speed towards the highest along the shorter arc.
    const Vector3 up =
        Quaternion::Slerp(Quaternion::identity(), Quaternion::FromToRotation(toMin, toMax), 1.0f - w) * toMin;
    // Forward stays on the depth axis, so the needle turns only in the screen plane. At w = 0.25
    // it stands three quarters of the way from the low mark to the high one, and the bar below
    // fills to 0.75.
    meterPointerRoot->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.0f, 0.0f, 1.0f), up));
    if (speedMeterBarImage) speedMeterBarImage->SetFillAmount(1.0f - w);
}

void WheelScaleToSpeedHintForm::CloseAnimation() {
    // Runs on the form, not on the caller: the hint system can remove itself right after this call
    // without cutting the animation short.
    StartCoroutine(CloseAnimationRoutine());
}

platform::Routine WheelScaleToSpeedHintForm::CloseAnimationRoutine() {
    if (windowRoot) {
        platform::Tweens::Kill(windowRoot->transform());
        // Holds the routine until the window has shrunk, so the form does not vanish
        // mid-animation. Without a window it closes at once.
        co_yield platform::Tween::WaitForCompletion(
            platform::Tweens::Scale(windowRoot->transform(), 0.0f, 0.3f).SetEase(platform::Ease::InBack));
    }
    CloseSelf();
}

void WheelScaleToSpeedHintForm::Describe(platform::FieldSet<WheelScaleToSpeedHintForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("windowRoot", &WheelScaleToSpeedHintForm::windowRoot)
        .Field("meterPointerRoot", &WheelScaleToSpeedHintForm::meterPointerRoot)
        .Field("meterMinValuePoint", &WheelScaleToSpeedHintForm::meterMinValuePoint)
        .Field("meterMaxValuePoint", &WheelScaleToSpeedHintForm::meterMaxValuePoint)
        .Field("speedMeterBarImage", &WheelScaleToSpeedHintForm::speedMeterBarImage);
}

}  // namespace game
