#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace game {

// Greys a rewarded-ad button while no rewarded ad can be shown, checking once every `checkInterval` unscaled
// seconds (so it keeps checking while the game is paused).
class RewardAdButtonStatusRefresher final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<RewardAdButtonStatusRefresher>& f);

    platform::Button* TargetButton() const { return targetButton; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetButtonGray(bool isGray);

    platform::ObjectRef<platform::Button> targetButton;
    float checkInterval = 1.0f;
    float checkTimer = 0.0f;
};

}  // namespace game
