/*
 * Points a described list of virtual cameras at one car, using its transform both to follow and to
 * look at. Empty list entries are skipped, and the car is remembered even when the list has none
 * to point.
 */
#include "game/car/cameras/LevelCameras.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

void LevelCameras::Describe(platform::FieldSet<LevelCameras>& f) {
    f.Field("virtualCameras", &LevelCameras::virtualCameras);
}

void LevelCameras::SetFocusCar(CarEntity* car) {
    if (!car) return;
    focusCar = car;
    for (platform::VirtualCamera* camera : virtualCameras) {
        if (!camera) continue;
        camera->SetFollow(car->transform());
        camera->SetLookAt(car->transform());
    }
}

}  // namespace game
