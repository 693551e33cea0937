/*
 * Shows a race clock as text and pulses the text and the watch image between white and a warning
 * colour when time runs low. OnOpen shows or hides the whole object by whether the current race
 * has a time-attack clock. OnUpdate then polls the race state each frame and passes the time to
 * SetSeconds, which skips changes too small to matter. The startWarning flag lets StartWarning and
 * StopWarning be called every frame while acting only on a change.
 */
#include "game/ui/widgets/TimeAttackTimer.h"

#include <cmath>
#include <cstdio>

#include "game/core/IRaceState.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

namespace {
// The lambdas keep the raw pointer, so the tween must not outlive the graphic. Setting the graphic
// as target is what lets Tweens::Kill(g) find it.
platform::Tween TweenColor(platform::Graphic* graphic, platform::Color to, float duration) {
    return platform::Tweens::To([graphic] { return graphic->GetColor(); },
                                [graphic](platform::Color c) { graphic->SetColor(c); }, to, duration)
        .SetTarget(graphic);
}
}  // namespace

std::string TimeAttackTimer::FormatSeconds(float seconds) {
    // Whole milliseconds first, so 12.345 shows 12:34 and not one hundredth less from float error.
    const long long millis = std::llround(static_cast<double>(seconds > 0.0f ? seconds : 0.0f) * 1000.0);
    char buffer[32];
    // Integer division cuts the last digit instead of rounding: 9.999 s is 9999 ms and shows
    // 09:99, not 10:00.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", millis / 1000, (millis % 1000) / 10);
    return buffer;
}

void TimeAttackTimer::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    const IRaceState* race = IRaceState::Current();
    if (race && race->HasTimeAttackClock()) {
        gameObject()->SetActive(true);
        SetSeconds(0.0f, false);
    } else {
        gameObject()->SetActive(false);
    }
}

void TimeAttackTimer::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    StaticUIElement::OnUpdate(elapseSeconds, realElapseSeconds);
    const IRaceState* race = IRaceState::Current();
    float evaluated = 0.0f;
    if (!race) return;
    if (race->HasTimeAttackClock()) {
        const float remained = race->TimeAttackRemainedSeconds();
        // Forced at zero because the last step may be under the threshold in SetSeconds: going
        // from 0.02 to 0 would otherwise leave 00:02 on screen.
        SetSeconds(remained, remained <= 0.0f);
        const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
        const float warningStart = setting ? setting->TimeAttackLevelTimerWarningStartSeconds() : 10.0f;
        if (remained <= warningStart) StartWarning();
    } else if (race->TimeAttackEvaluatedSeconds(evaluated)) {
        SetSeconds(evaluated, evaluated <= 0.0f);
        // The blinking belongs to the countdown, so it ends once the evaluated time takes over.
        StopWarning();
    }
}

void TimeAttackTimer::OnClose() {
    StaticUIElement::OnClose();
    StopWarning();
}

void TimeAttackTimer::SetSeconds(float seconds, bool force) {
    if (seconds < 0.0f) seconds = 0.0f;
    // Compares with the last value written, not the last frame's, so small steps add up: at 60
    // updates per second the text changes about every second frame.
    if (!force && std::fabs(seconds - currentSeconds) < 0.03f) return;
    currentSeconds = seconds;
    if (timerText) timerText->SetText(FormatSeconds(seconds));
}

void TimeAttackTimer::StartWarning() {
    if (startWarning) return;
    startWarning = true;
    for (platform::Graphic* g :
         {static_cast<platform::Graphic*>(watchImage), static_cast<platform::Graphic*>(timerText)}) {
        if (!g) continue;
        // Dropping any earlier tween and starting from white makes both graphics pulse in step.
        platform::Tweens::Kill(g);
        g->SetColor(platform::Color::white());
        TweenColor(g, warningColor, warningColorChangeDuration).SetLoops(-1, platform::LoopType::Yoyo);
    }
}

void TimeAttackTimer::StopWarning() {
    if (!startWarning) return;
    startWarning = false;
    for (platform::Graphic* g :
         {static_cast<platform::Graphic*>(watchImage), static_cast<platform::Graphic*>(timerText)}) {
        if (!g) continue;
        g->SetColor(platform::Color::white());
        platform::Tweens::Kill(g);
    }
}

}  // namespace game

namespace game {

void TimeAttackTimer::Describe(platform::FieldSet<TimeAttackTimer>& f) {
    f.Base<StaticUIElement>()
        .Field("timerText", &TimeAttackTimer::timerText)
        .Field("watchImage", &TimeAttackTimer::watchImage)
        .Field("warningColorChangeDuration", &TimeAttackTimer::warningColorChangeDuration)
        .Field("warningColor", &TimeAttackTimer::warningColor);
}

}  // namespace game
