/*
 * Turns a shown instance into a framework entity: it is parented under its group's object when
 * there is one, and a null instance yields null.
 */
#include "game/core/entity/CustomEntityHelper.h"

#include "game/core/entity/GameEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EntityGroup.h"

namespace game {

platform::Entity* CustomEntityHelper::CreateEntity(platform::GameObject* instance, platform::EntityGroup* group,
                                                   void*) {
    if (!instance) return nullptr;
    if (group && group->HelperObject()) instance->transform()->SetParent(group->HelperObject()->transform());
    GameEntity* entity = instance->GetComponent<GameEntity>();
    // Added only when missing, so an instance that comes through again keeps its single
    // GameEntity.
    if (!entity) entity = instance->AddComponent<GameEntity>();
    return entity;
}

}  // namespace game
