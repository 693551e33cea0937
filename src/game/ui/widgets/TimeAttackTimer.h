#pragma once

#include <string>

#include "game/ui/StaticUIElement.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The clock of a time-attack race on the race display: the time left while the race runs (blinking red near
// the end), then the finish boost's time left. Hidden on other levels.
class TimeAttackTimer final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<TimeAttackTimer>& f);

    platform::Text* TimerText() const { return timerText; }
    platform::Image* WatchImage() const { return watchImage; }
    bool IsWarning() const { return startWarning; }
    float CurrentSeconds() const { return currentSeconds; }

    // "SS:hh": whole seconds (more digits past 99) and hundredths; negative counts as 0.
    static std::string FormatSeconds(float seconds);

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;

private:
    void SetSeconds(float seconds, bool force);
    void StartWarning();
    void StopWarning();

    platform::ObjectRef<platform::Text> timerText;
    platform::ObjectRef<platform::Image> watchImage;
    float warningColorChangeDuration = 0.5f;
    platform::Color warningColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool startWarning = false;
    float currentSeconds = 0.0f;
};

}  // namespace game
