#pragma once

#include "game/car/CarEntity.h"
#include "game/core/entity/EntityComponentBase.h"
#include "game/core/entity/SpecificEntityComponentBase.h"

namespace game {

class CarEntity;

// Base of a car component class with its own id.
template <class Self>
using CarComponent = EntityComponentWithId<Self, SpecificEntityComponentBase<CarEntity>>;

}  // namespace game
