/*
 * Tests the detector box against the finish jump line each physics step and, on the first overlap,
 * hands the car from driving to finishing. The race's place in its loop picks the branch: the last
 * race adds CarBrake, any other sets the wheels to coast under a fixed brake and adds the touch
 * detector. Both branches then strip the driving components, and the detector removes itself, so
 * the handover happens once.
 */
#include "game/car/detectors/CarFinishJumpLineDetector.h"

#include <memory>

#include "game/car/CarSettings.h"
#include "game/car/audio/CarEngineAudioPlayer.h"
#include "game/car/audio/CarInAirAudioPlayer.h"
#include "game/car/detectors/CarNitrogenTankPicker.h"
#include "game/car/detectors/CarTouchScorePlatformDetector.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/driving/CarSpeedLimiter.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/GameLayer.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

void CarFinishJumpLineDetector::OnEntityFixedUpdate(float, float) {
    CarEntity* car = OwnerEntityType();
    platform::Transform* box = car->CarDeceleratorDetectorSizeHandler();
    if (!box) return;
    // The overlap query takes half extents, so a box scaled 2 x 1 x 4 is passed as 1 x 0.5 x 2.
    if (platform::Physics::OverlapBoxNonAlloc(box->Position(), box->LossyScale() * 0.5f,
                                              Utility::CommonUtility::CacheOneColliderArray, box->Rotation(),
                                              GameLayerMask::FinishJumpLine) == 0)
        return;

    const GameDataSystem* data = GameDataSystem::Get();
    // Without game data the race counts as an ordinary one, so the car still gets its touch
    // detector.
    const bool finale = data && data->LevelInRaceLoop() == GameDataSystem::RaceLoopLength;
    if (!finale) {
        // No longer driven: the car flies on and brakes wherever its wheels come down.
        AddEntityComponent(std::make_shared<CarTouchScorePlatformDetector>());
        // These torques are written once, not every frame; they hold because CarEngine, which
        // writes zero brake torque on each update, is removed below.
        const float brake = CarSettings::Common().BrakeForceAtFinishPlatforms();
        for (platform::WheelCollider* wheel : car->Wheels()->AllPhysicsWheels()) {
            if (!wheel) continue;
            wheel->motorTorque = 0.0f;
            wheel->brakeTorque = brake;
        }
    } else if (!IsEntityContainComponent(CarBrake::UniqueId())) {
        AddEntityComponent(std::make_shared<CarBrake>());
    }
    RemoveEntityComponent(CarEngine::UniqueId());
    RemoveEntityComponent(CarEngineAudioPlayer::UniqueId());
    RemoveEntityComponent(CarSpeedLimiter::UniqueId());
    RemoveEntityComponent(CarNitrogenTankPicker::UniqueId());
    if (car->IsPlayer() && !IsEntityContainComponent(CarInAirAudioPlayer::UniqueId()))
        AddEntityComponent(std::make_shared<CarInAirAudioPlayer>());
    RemoveSelf();
}

}  // namespace game
