/*
 * Starts and stops the speed-line particles by the state of the player's car, and sets their
 * emission rate while they run. Each update takes the speed from the limiter and the wheel scale
 * from the size control, compares both with the common settings and hands the result to
 * SetPlaying. The playing flag links these steps: it limits Play and Stop to real changes and
 * decides whether a rate is worked out at all.
 */
#include "game/car/cameras/PlayerCarSpeedLineFxHandler.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/car/driving/CarSpeedLimiter.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/core/IRaceState.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

void PlayerCarSpeedLineFxHandler::OnEnable() {
    // Stopped directly, because SetPlaying would return early if the flag were already false; the
    // flag is then set to match.
    Utility::ExtensionUtility::Stop(fxs);
    isFxPlaying = false;
}

void PlayerCarSpeedLineFxHandler::SetPlaying(bool playing) {
    if (playing == isFxPlaying) return;
    isFxPlaying = playing;
    if (playing)
        Utility::ExtensionUtility::Play(fxs);
    else
        Utility::ExtensionUtility::Stop(fxs);
}

void PlayerCarSpeedLineFxHandler::Update() {
    CarEntity* car = IRaceState::Current() ? IRaceState::Current()->PlayerCar() : nullptr;
    if (!car) return;
    auto* limiter = dynamic_cast<CarSpeedLimiter*>(car->GetComponent(CarSpeedLimiter::UniqueId()));
    auto* sizeControl = dynamic_cast<CarWheelSizeControl*>(car->GetComponent(CarWheelSizeControl::UniqueId()));
    const auto* common = Utility::SettingUtility::CarCommonPropertySetting();
    // Before the race starts the car has no limiter yet.
    if (!limiter || !sizeControl || !common) {
        SetPlaying(false);
        return;
    }
    const float speed = limiter->CurrentSpeed();
    // Both limits are inclusive: a car exactly at the minimum speed and at the largest allowed
    // wheel scale still shows the lines.
    SetPlaying(speed >= common->SpeedLineFxShowMinSpeed() &&
               sizeControl->CurrentWheelScaleNormalize() <= common->SpeedLineFxShowMaxWheelScale());
    // Beyond this point the speed is at least the minimum, so the difference below is never
    // negative. Were the minimum speed 20, the minimum count 10 and the coefficient 2, a speed of
    // 25 would give 10 + 5 * 2 = 20 particles per second.
    if (!isFxPlaying) return;
    // RoundToInt takes a half to the even neighbour.
    const int count = common->SpeedLineFxMinParticleCount() +
                      platform::Mathf::RoundToInt((speed - common->SpeedLineFxShowMinSpeed()) *
                                                  common->SpeedLineFxParticleCountIncreaseCoff());
    // The inputs are constant directions, so the rotation is the same in every frame; setting it
    // again undoes any turn an effect has taken since.
    const platform::Quaternion look =
        platform::Quaternion::LookRotation(platform::Vector3::forward(), platform::Vector3::up());
    for (platform::ParticleSystem* fx : fxs) {
        if (!fx) continue;
        fx->emission.rateOverTime = static_cast<float>(count);
        fx->transform()->SetRotation(look);
    }
}

}  // namespace game

namespace game {

void PlayerCarSpeedLineFxHandler::Describe(platform::FieldSet<PlayerCarSpeedLineFxHandler>& f) {
    f.Field("fxs", &PlayerCarSpeedLineFxHandler::fxs);
}

}  // namespace game
