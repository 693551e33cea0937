#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Placeholder until the garage scene lands: exists while the garage procedure is current. Systems of the garage
// visit are created in the garage scope (`SystemLifetime::Garage`); leaving removes them all.
class GarageMainSystem final : public SystemWithId<GarageMainSystem> {
public:
    void OnDisable() override;
};

}  // namespace game
