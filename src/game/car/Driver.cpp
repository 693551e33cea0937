/*
 * Ties the driver's fields to the names they are described by, and gives the car a new body
 * cushion component whenever the car is shown. The car reference is not among the described
 * fields, so it has to come from SetDriveCarEntity.
 */
#include "game/car/Driver.h"

#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/effects/CarDriverBodyCushion.h"
#include "platform/assets/FieldDescription.h"

namespace game {

void Driver::Describe(platform::FieldSet<Driver>& f) {
    f.Field("leftHandConstrainTargetTransform", &Driver::leftHandConstrainTargetTransform)
        .Field("rightHandConstrainTargetTransform", &Driver::rightHandConstrainTargetTransform)
        .Field("leftFootConstrainTargetTransform", &Driver::leftFootConstrainTargetTransform)
        .Field("rightFootConstrainTargetTransform", &Driver::rightFootConstrainTargetTransform)
        .Field("bodyCushionTarget", &Driver::bodyCushionTarget)
        .Field("bodyCushionRadius", &Driver::bodyCushionRadius)
        .Field("motorcycleVelocityInheritance", &Driver::motorcycleVelocityInheritance)
        .Field("bodyCushionRecoilMaxSpeed", &Driver::bodyCushionRecoilMaxSpeed)
        .Field("bodyCushionDamp", &Driver::bodyCushionDamp);
}

void Driver::OnCarShow() {
    // The car must be set before the show: without one nothing is added, and nothing here tries
    // again later. Each show makes its own component object, so no cushion state is carried over
    // in it.
    if (driveCarEntity) driveCarEntity->AddComponent(std::make_shared<CarDriverBodyCushion>());
}

}  // namespace game
