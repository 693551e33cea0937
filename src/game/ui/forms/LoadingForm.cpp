/*
 * Shows loading progress, either at once or counted by a tween. Both ways go through Show, which
 * stores the number it prints, so a new count starts from the value last shown.
 */
#include "game/ui/forms/LoadingForm.h"

#include <algorithm>
#include <cstdio>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void LoadingForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    UpdateProgress(0, 0.0f);
}

void LoadingForm::Show(int p) {
    currentProgress = p;
    if (!progressText) return;
    // The longest text, "100%", takes 5 bytes with its terminator; 7 prints as "07%".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d%%", p);
    progressText->SetText(buffer);
}

void LoadingForm::UpdateProgress(int p, float duration) {
    p = std::clamp(p, 0, 100);
    // A running count is killed here too, or its next step would overwrite the value. Without a
    // text the value is only recorded.
    if (duration <= 0.0f || !progressText) {
        if (progressText) platform::Tweens::Kill(progressText.Get());
        Show(p);
        return;
    }
    platform::Tweens::Kill(progressText.Get());
    platform::Tweens::Float(static_cast<float>(currentProgress), static_cast<float>(p), duration, [this](float v) {
        Show(platform::Mathf::RoundToInt(v));
    }).SetTarget(progressText);
}

}  // namespace game

namespace game {

void LoadingForm::Describe(platform::FieldSet<LoadingForm>& f) {
    f.Base<GameUIFormLogic>().Field("progressText", &LoadingForm::progressText);
}

}  // namespace game
