/*
 * Ends the garage system scope after the base class has been disabled.
 */
#include "game/race/GarageMainSystem.h"

#include "game/core/systems/SystemScope.h"

namespace game {

void GarageMainSystem::OnDisable() {
    SystemWithId::OnDisable();
    SystemScope::Of(SystemLifetime::Garage).End();
}

}  // namespace game
