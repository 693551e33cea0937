#pragma once

#include "platform/framework/EntityHelper.h"

namespace game {

// Puts each shown instance under its group's object and gives it a GameEntity.
class CustomEntityHelper final : public platform::EntityHelper {
public:
    platform::Entity* CreateEntity(platform::GameObject* instance, platform::EntityGroup* group,
                                   void* userData) override;
};

}  // namespace game
