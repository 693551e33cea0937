#pragma once

#include "game/core/entity/GameEntityLogic.h"

namespace game {

// A loaded wheel model; it hangs under a car's visual wheel and counts as part of the car.
class WheelEntity final : public GameEntityLogic {
public:
    bool NeedEntityComponent() const override { return false; }
    void OnShow(void* userData) override;
};

}  // namespace game
