#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Placeholder until the garage scene lands: exists while the garage procedure is current.
class GarageMainSystem final : public SystemWithId<GarageMainSystem> {};

}  // namespace game
