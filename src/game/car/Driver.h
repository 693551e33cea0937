/*
 * Holds what ties a driver figure to its car: the car itself, the transforms its limbs and body
 * are aimed at, and the numbers for the body cushion. The car is set from code, while Describe
 * names the other fields. The cushion values are read from outside through getters; the limb
 * targets have none. Of the hooks for the car's life, only the one for showing does any work.
 */
#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

class CarEntity;

// The driver figure: the rig's limb targets and the tunables of its body cushion.
class Driver final : public platform::Behaviour {
public:
    CarEntity* DriveCarEntity() const { return driveCarEntity; }
    void SetDriveCarEntity(CarEntity* car) { driveCarEntity = car; }
    platform::Transform* BodyCushionTarget() const { return bodyCushionTarget; }
    float BodyCushionRadius() const { return bodyCushionRadius; }
    float MotorcycleVelocityInheritance() const { return motorcycleVelocityInheritance; }
    float BodyCushionRecoilMaxSpeed() const { return bodyCushionRecoilMaxSpeed; }
    float BodyCushionDamp() const { return bodyCushionDamp; }

    void OnCarInit() {}
    // Every show starts the body cushion afresh.
    void OnCarShow();
    void OnCarHide() {}

    static void Describe(platform::FieldSet<Driver>& f);

private:
    // Stays empty until SetDriveCarEntity is called, and OnCarShow does nothing while it is.
    platform::ObjectRef<CarEntity> driveCarEntity;
    platform::ObjectRef<platform::Transform> leftHandConstrainTargetTransform;
    platform::ObjectRef<platform::Transform> rightHandConstrainTargetTransform;
    platform::ObjectRef<platform::Transform> leftFootConstrainTargetTransform;
    platform::ObjectRef<platform::Transform> rightFootConstrainTargetTransform;
    platform::ObjectRef<platform::Transform> bodyCushionTarget;
    // The initial values from here on apply wherever no described value replaces them.
    float bodyCushionRadius = 1.0f;
    float motorcycleVelocityInheritance = 3.0f;
    float bodyCushionRecoilMaxSpeed = 5.0f;
    float bodyCushionDamp = 30.0f;
};

}  // namespace game
