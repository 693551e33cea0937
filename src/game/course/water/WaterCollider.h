#pragma once

#include "game/course/road/ICarDecelerator.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

class Water;

// The collider of a water stretch that a car's decelerator detector finds (on the water layer); slows as its water
// does.
class WaterCollider final : public platform::Behaviour, public ICarDecelerator {
public:
    Water* OwnerWater() const { return ownerWater; }
    float MINWheelSizeMaxSpeedDecrease() const override;
    float MAXWheelSizeMaxSpeedDecrease() const override;

    void OnEnable() override;

    static void Describe(platform::FieldSet<WaterCollider>& f);

private:
    Water* ownerWater = nullptr;
};

}  // namespace game
