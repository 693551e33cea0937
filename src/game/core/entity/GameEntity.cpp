/*
 * Passes the framework's init and recycle on to the GameEntityLogic found on the same object; an
 * instance without one still works as a plain entity.
 */
#include "game/core/entity/GameEntity.h"

#include <exception>

#include "game/core/entity/GameEntityLogic.h"
#include "platform/engine/GameObject.h"

namespace game {

void GameEntity::OnInit(int entityId, const std::string& assetName, platform::EntityGroup* entityGroup,
                        bool isNewInstance, void* userData) {
    entityAssetName = assetName;
    id = entityId;
    // A reused instance takes only the new name and id; its logic was looked up and initialised
    // the first time.
    if (!isNewInstance) return;
    group = entityGroup;
    logic = GetComponent<GameEntityLogic>();
    if (!logic) return;
    try {
        logic->OnInit(userData);
    } catch (const std::exception&) {
    }
}

void GameEntity::OnRecycle() {
    try {
        if (logic) logic->OnRecycle();
    } catch (const std::exception&) {
    }
    id = 0;
}

}  // namespace game
