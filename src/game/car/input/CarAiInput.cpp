/*
 * Drives a computer car by moving its wheel scale towards a target at a limited rate. Each update
 * first settles the behaviour, then perhaps draws a new target and duration, then takes one step
 * and records the change. The behaviour comes from a manual switch if there is one, otherwise from
 * the car's place relative to the player. Targets come from the active behaviour point, or are
 * purely random where there is none.
 */
#include "game/car/input/CarAiInput.h"

#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/input/CarAiBehaviourManuallySwitch.h"
#include "game/core/IRaceState.h"
#include "game/core/utility/ArgumentException.h"
#include "game/course/road/AiBehaviourPointWorld.h"
#include "game/data/settings/AiSetting.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void CarAiInput::OnComponentAttach() {
    CarInputBase::OnComponentAttach();
    currentWheelScaleTarget = 0.5f;
    currentWheelScaleChangeDuration = CarSettings::Ai().DefaultWheelScaleChangeSpeed();
}

void CarAiInput::OnEntityUpdate(float elapseSeconds, float) {
    // Must come before the target update, since DrawTarget picks its range by the behaviour set
    // here.
    UpdateBehaviourType();
    UpdatePreferWheelScale(elapseSeconds, currentWheelScaleTarget, currentWheelScaleChangeDuration);
    // The duration is the time for a full sweep from 0 to 1. With 2 s and a frame of 0.02 s the
    // step is at most 0.01, so going from 0.5 to 0.8 takes about 0.6 s.
    const float n = platform::Mathf::MoveTowards(wheelScaleNormalized, currentWheelScaleTarget,
                                                 elapseSeconds / currentWheelScaleChangeDuration);
    wheelScaleDelta = n - prevWheelScaleNormalized;
    prevWheelScaleNormalized = wheelScaleNormalized = n;
}

void CarAiInput::UpdateBehaviourType() {
    if (const auto* manual =
            GetEntityComponent<CarAiBehaviourManuallySwitch>(CarAiBehaviourManuallySwitch::UniqueId())) {
        currentBehaviourType = manual->BehaviourType();
        return;
    }
    const auto& setting = CarSettings::Ai();
    // A preferred distance at or beyond either limit fixes the behaviour, wherever the player is.
    if (preferDistanceZToPlayer >= setting.AIDistanceZToPlayerMaxValue()) {
        currentBehaviourType = AiBehaviourType::Professional;
        return;
    }
    if (preferDistanceZToPlayer <= setting.AIDistanceZToPlayerMinValue()) {
        currentBehaviourType = AiBehaviourType::Clumsy;
        return;
    }
    const IRaceState* race = IRaceState::Current();
    CarEntity* player = race ? race->PlayerCar() : nullptr;
    // With no player car to measure against, the last behaviour stays in force.
    if (!player) return;
    // Positive while this car is behind the place it wants to hold.
    const float e = player->CachedTransform()->Position().z + preferDistanceZToPlayer -
                    OwnerEntityType()->CachedTransform()->Position().z;
    // With the player at z 100, a preferred distance of 10 and an offset of 5, a car at 95 has e =
    // 15 and drives as Professional, one at 120 has e = -10 and drives as Clumsy, and one at 107
    // counts as Moderation.
    if (platform::Mathf::Abs(e) <= setting.ModerationAiBehaviourZDistanceToPreferOffset())
        currentBehaviourType = AiBehaviourType::Moderation;
    else if (e > 0.0f)
        currentBehaviourType = AiBehaviourType::Professional;
    else
        currentBehaviourType = AiBehaviourType::Clumsy;
}

float CarAiInput::DrawTarget(const AiBehaviourPointWorld& point) const {
    switch (currentBehaviourType) {
        case AiBehaviourType::Moderation:
            return point.GetRandomModerationWheelScaleRange();
        case AiBehaviourType::Clumsy:
            return point.GetRandomWorstWheelScaleRange();
        case AiBehaviourType::Professional:
            return point.GetRandomBestWheelScaleRange();
    }
    throw ArgumentOutOfRangeException("currentBehaviourType");
}

// Writes the target and duration through its reference parameters, and leaves them alone when no
// draw is due.
void CarAiInput::UpdatePreferWheelScale(float elapseSeconds, float& preferWheelScale, float& wheelScaleDuration) {
    const auto& setting = CarSettings::Ai();
    bool redrawDue = false;
    wheelTargetScaleChangeTimer += elapseSeconds;
    if (wheelTargetScaleChangeTimer >= wheelTargetScaleChangeInterval) {
        wheelTargetScaleChangeTimer = 0.0f;
        redrawDue = true;
    }
    const IRaceState* race = IRaceState::Current();
    if (!race || !race->HasRoad()) throw std::runtime_error("RaceRoadSystem 不存在, AI 无法驾驶");
    const AiBehaviourPointWorld* point = race->ActiveAiBehaviourPoint(OwnerEntityType()->CachedTransform()->Position());
    if (point) {
        bool draw = redrawDue;
        // A newly met point forces a draw at once but does not reset the timer, so a new interval
        // of 1.5 s met at 0.8 s leaves 0.7 s to the next draw. The pointer is kept after leaving a
        // point, so coming back to the same one forces nothing.
        if (point != currentBehaviourPoint) {
            currentBehaviourPoint = point;
            wheelTargetScaleChangeInterval =
                platform::Random::Range(setting.WheelScaleChangeMinIntervalWhenFindBehaviourPoint(),
                                        setting.WheelScaleChangeMaxIntervalWhenFindBehaviourPoint());
            draw = true;
        }
        if (draw) {
            preferWheelScale = DrawTarget(*point);
            // The floor keeps the division by the duration in OnEntityUpdate away from zero.
            wheelScaleDuration = platform::Mathf::Max(point->WheelScaleDuration().RandomValue(), 0.001f);
        }
    } else if (redrawDue) {
        // Off the points a new interval is drawn with each target, and the duration keeps its last
        // value.
        wheelTargetScaleChangeInterval =
            platform::Random::Range(setting.WheelScaleChangeMinIntervalWhenNotFindBehaviourPoint(),
                                    setting.WheelScaleChangeMaxIntervalWhenNotFindBehaviourPoint());
        preferWheelScale = platform::Random::Range(0.0f, 1.0f);
    }
}

}  // namespace game
