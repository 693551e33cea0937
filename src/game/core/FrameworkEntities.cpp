// Late and physics-step dispatch to entity logics.
#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "platform/engine/Time.h"

#include "game/core/entity/GameEntityLogic.h"

namespace game {

void Framework::Dispatch(EntityTable& table, bool late) {
    // Also covers a table whose slots have all been freed, saving both the time queries and the
    // scan.
    if (table.Empty()) return;
    float e = platform::Time::DeltaTime(), r = platform::Time::UnscaledDeltaTime();
    // A logic removed during the pass leaves an empty slot and is not visited.
    for (std::size_t i = 0; i < table.slots.size(); ++i) {
        // The size and the slot are read afresh on each turn because a callback may add entities
        // and make the vector reallocate. An entity appended during the pass is still visited in
        // it; one that lands in an already passed slot waits for the next pass.
        GameEntityLogic* logic = table.slots[i].logic;
        if (!logic) continue;
        if (late)
            logic->OnLateUpdate(e, r);
        else
            logic->OnFixedUpdate(e, r);
    }
}

void Framework::FixedUpdate() {
    Dispatch(fixedUpdateEntities, false);
}

void Framework::LateUpdate() {
    Dispatch(lateUpdateEntities, true);
}

}  // namespace game

namespace game {

namespace {
// Maps a null logic to 0, the value the functions below treat as nothing to register.
int EntityIdOf(GameEntityLogic* logic) {
    return logic ? logic->FrameworkEntityId() : 0;
}
}  // namespace

void Framework::AddLateUpdateEntity(GameEntityLogic* entityLogic) {
    int id = EntityIdOf(entityLogic);
    // The id test also keeps a null logic from reaching the Name call below.
    if (id == 0 || !instance) return;
    // A second entry would update the entity twice per pass, and a single removal would leave one
    // behind.
    if (instance->lateUpdateEntities.Contains(id))
        throw std::runtime_error("重复添加entity" + entityLogic->Name() + " 到late update列表");
    instance->lateUpdateEntities.Add(id, entityLogic);
}

void Framework::RemoveLateUpdateEntity(GameEntityLogic* entityLogic) {
    int id = EntityIdOf(entityLogic);
    // An entity that goes away after the Framework returns here quietly, as its table no longer
    // exists.
    if (id == 0 || !instance) return;
    if (!instance->lateUpdateEntities.Contains(id))
        throw std::runtime_error("移除不在late update列表中的entity" + entityLogic->Name());
    instance->lateUpdateEntities.Remove(id);
}

// Registration here is separate from the late table, so an entity needing both updates is added to
// both.
void Framework::AddFixedUpdateEntity(GameEntityLogic* entityLogic) {
    int id = EntityIdOf(entityLogic);
    if (id == 0 || !instance) return;
    if (instance->fixedUpdateEntities.Contains(id))
        throw std::runtime_error("重复添加entity" + entityLogic->Name() + " 到fixed update列表");
    instance->fixedUpdateEntities.Add(id, entityLogic);
}

void Framework::RemoveFixedUpdateEntity(GameEntityLogic* entityLogic) {
    int id = EntityIdOf(entityLogic);
    if (id == 0 || !instance) return;
    // Removing an unknown id throws instead of passing silently, which brings unbalanced add and
    // remove calls to light.
    if (!instance->fixedUpdateEntities.Contains(id))
        throw std::runtime_error("移除不在fixed update列表中的entity" + entityLogic->Name());
    instance->fixedUpdateEntities.Remove(id);
}

}  // namespace game
