#pragma once

#include "game/course/road/ICarDecelerator.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

class Mud;

// The collider of a mud stretch that a car's decelerator detector finds (on the mud layer); slows as its mud does.
class MudCollider final : public platform::Behaviour, public ICarDecelerator {
public:
    Mud* OwnerMud() const { return ownerMud; }
    void SetOwner(Mud* mud) { ownerMud = mud; }
    float MINWheelSizeMaxSpeedDecrease() const override;
    float MAXWheelSizeMaxSpeedDecrease() const override;

    void OnEnable() override;

    static void Describe(platform::FieldSet<MudCollider>& f);

private:
    Mud* ownerMud = nullptr;
};

}  // namespace game
