/*
 * Makes the car's types known to the component registry under fixed string names, after running
 * the course control's own install step. Templates refer to the types by these names, so the
 * registration has to come before a template that uses one of them is built.
 */
#include "game/car/RegisterCarComponents.h"

#include "game/car/CarCourseControl.h"
#include "game/car/CarEntity.h"
#include "game/car/Driver.h"
#include "game/car/NameBillboardEntity.h"
#include "game/car/cameras/LevelCameras.h"
#include "game/car/cameras/PlayerCarSpeedLineFxHandler.h"
#include "game/car/wheels/CarSuspensionBone.h"
#include "game/car/wheels/CarWheels.h"
#include "game/car/wheels/WheelEntity.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/course/cameras/CameraManager.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterCarComponents() {
    using platform::ComponentRegistry;
    CarCourseControl::Install();
    // The string is the key and is separate from the C++ name: renaming a class leaves its key as
    // it was, while changing the string cuts off templates that still use the old one.
    ComponentRegistry::Register<CarEntity>("CarEntity");
    ComponentRegistry::Register<CarWheels>("CarWheels");
    ComponentRegistry::Register<CarColliderInfo>("CarColliderInfo");
    ComponentRegistry::Register<CarSuspensionBone>("CarSuspensionBone");
    ComponentRegistry::Register<Driver>("Driver");
    ComponentRegistry::Register<WheelEntity>("WheelEntity");
    ComponentRegistry::Register<NameBillboardEntity>("NameBillboardEntity");
    ComponentRegistry::Register<CameraManager>("CameraManager");
    // The cameras that follow a car.
    ComponentRegistry::Register<LevelCameras>("LevelCameras");
    ComponentRegistry::Register<PlayerCarSpeedLineFxHandler>("PlayerCarSpeedLineFxHandler");
}

}  // namespace game
