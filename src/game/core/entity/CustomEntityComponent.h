#pragma once

#include "platform/framework/EntityComponent.h"

namespace game {

// The first scene's entity component, with the game's entity helper.
class CustomEntityComponent final : public platform::EntityComponent {
public:
    CustomEntityComponent();
};

}  // namespace game
