#pragma once

#include "platform/framework/Entity.h"

namespace game {

// The framework entity added to every instance: runs the template's own logic, swallowing failures of its init
// and recycle so one broken entity cannot stop the show of others.
class GameEntity final : public platform::Entity {
public:
    void OnInit(int entityId, const std::string& assetName, platform::EntityGroup* entityGroup, bool isNewInstance,
                void* userData) override;
    void OnRecycle() override;
};

}  // namespace game
