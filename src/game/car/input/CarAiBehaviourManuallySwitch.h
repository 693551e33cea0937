/*
 * Holds one behaviour that CarAiInput reads in its update and puts ahead of its own choice by
 * distance; it is Moderation until set otherwise.
 */
#pragma once

#include "game/car/CarComponent.h"
#include "game/course/road/AiBehaviourType.h"

namespace game {

// Pins a computer driver's behaviour while attached.
class CarAiBehaviourManuallySwitch final : public CarComponent<CarAiBehaviourManuallySwitch> {
public:
    AiBehaviourType BehaviourType() const { return behaviourType; }
    void SetBehaviourType(AiBehaviourType value) { behaviourType = value; }

private:
    AiBehaviourType behaviourType = AiBehaviourType::Moderation;
};

}  // namespace game
