/*
 * Decides in each update whether the speed lines show, how dense they are and which way they face.
 * Speed comes from CarSpeedLimiter, wheel size from CarWheelSizeControl and the thresholds from
 * the common settings; if one of these is missing, the lines are switched off. Starts and stops go
 * through SetPlaying, which keeps isFxPlaying in step with the particles.
 */
#include "game/car/effects/CarSpeedLineFxHandler.h"

#include "game/car/driving/CarSpeedLimiter.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CarSpeedLineFxHandler::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    isFxPlaying = false;
    // A car with no speed line effects has nothing to drive, so the component gives itself up at
    // once.
    if (OwnerEntityType()->SpeedLineFxs().empty()) RemoveSelf();
}

void CarSpeedLineFxHandler::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    SetPlaying(false);
}

// Acts on a change of state, so calling it in each update does not restart running effects, and a
// detach before the first start does nothing.
void CarSpeedLineFxHandler::SetPlaying(bool playing) {
    if (playing == isFxPlaying) return;
    isFxPlaying = playing;
    if (playing)
        Utility::ExtensionUtility::Play(OwnerEntityType()->SpeedLineFxs());
    else
        Utility::ExtensionUtility::Stop(OwnerEntityType()->SpeedLineFxs());
}

void CarSpeedLineFxHandler::OnEntityUpdate(float, float) {
    CarEntity* car = OwnerEntityType();
    auto* limiter = GetEntityComponent<CarSpeedLimiter>(CarSpeedLimiter::UniqueId());
    auto* sizeControl = GetEntityComponent<CarWheelSizeControl>(CarWheelSizeControl::UniqueId());
    const auto* common = Utility::SettingUtility::CarCommonPropertySetting();
    if (limiter && sizeControl && common) {
        const float s = limiter->CurrentSpeed();
        SetPlaying(s >= common->SpeedLineFxShowMinSpeed() &&
                   sizeControl->CurrentWheelScaleNormalize() <= common->SpeedLineFxShowMaxWheelScale());
        if (isFxPlaying) {
            // The rate grows from the minimum count with the speed above the threshold. With a
            // minimum of 10, a threshold of 20 and a coefficient of 2, speed 25 gives 10 + round(5
            // * 2) = 20.
            const int rate = common->SpeedLineFxMinParticleCount() +
                             platform::Mathf::RoundToInt((s - common->SpeedLineFxShowMinSpeed()) *
                                                         common->SpeedLineFxParticleCountIncreaseCoff());
            for (platform::ParticleSystem* fx : car->SpeedLineFxs())
                if (fx) fx->emission.rateOverTime = static_cast<float>(rate);
        }
    } else {
        SetPlaying(false);
    }
    // Follows the velocity and not the car's heading, so the lines stay true to the motion when
    // the car slides or falls.
    const platform::Quaternion look = platform::Quaternion::LookRotation(car->Rigidbody()->Velocity());
    for (platform::ParticleSystem* fx : car->SpeedLineFxs())
        if (fx) fx->transform()->SetRotation(look);
}

}  // namespace game
