/*
 * Installs the game's entity helper at construction, so instances become GameEntity objects.
 */
#include "game/core/entity/CustomEntityComponent.h"

#include <memory>

#include "game/core/entity/CustomEntityHelper.h"

namespace game {

CustomEntityComponent::CustomEntityComponent() {
    SetEntityHelper(std::make_unique<CustomEntityHelper>());
}

}  // namespace game
