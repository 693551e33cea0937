#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

class CarEntity;

// Stand-in until the in-race systems land: the family base of the race that is running.
class InRaceBaseSystem : public SystemWithId<InRaceBaseSystem> {
public:
    CarEntity* WinningCarInThisRace() const { return nullptr; }
    float CurrentRaceTimer() const { return 0.0f; }
};

}  // namespace game
