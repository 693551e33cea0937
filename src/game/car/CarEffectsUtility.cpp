/*
 * Gives a car its effect components in two steps, one at load and one at race start. Both ignore a
 * null car and create new component objects on each call.
 */
#include "game/car/CarEffectsUtility.h"

#include <memory>

#include "game/car/CarDustFx.h"
#include "game/car/CarEngineAudioPlayer.h"
#include "game/car/CarEntity.h"
#include "game/car/CarGroundedAudioPlayer.h"
#include "game/car/CarHeadLight.h"
#include "game/car/CarJumpAudioPlayer.h"
#include "game/car/CarSpeedLineFxHandler.h"
#include "game/car/CarSuspensionAnimation.h"

namespace game {

void CarEffectsUtility::AttachOnRaceLoad(CarEntity* car) {
    if (!car) return;
    car->AddComponent(std::make_shared<CarSuspensionAnimation>());
    // The player flag must be settled before this call: CarEntity starts with it true, so a
    // computer car not yet marked would get the player's set too.
    if (!car->IsPlayer()) return;
    car->AddComponent(std::make_shared<CarEngineAudioPlayer>());
    car->AddComponent(std::make_shared<CarGroundedAudioPlayer>());
    car->AddComponent(std::make_shared<CarJumpAudioPlayer>());
    car->AddComponent(std::make_shared<CarSpeedLineFxHandler>());
    car->AddComponent(std::make_shared<CarHeadLight>());
}

void CarEffectsUtility::AttachOnRaceStart(CarEntity* car) {
    if (car) car->AddComponent(std::make_shared<CarDustFx>());
}

}  // namespace game
