/*
 * Manages the lifetime of the single Framework instance, its cached component pointers and the
 * slot tables behind the extra entity updates. Construction publishes the instance, Start looks
 * the components up, and destruction clears them all. The tables empty slots instead of erasing
 * them, so indices stay valid while an update pass is running.
 */
#include "game/core/Framework.h"

#include <stdexcept>
#include <string>

#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/entity/GameEntityLogic.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "platform/engine/Time.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SoundComponent.h"

namespace game {

Framework::Framework() {
    instance = this;
    // Room for 64 entities avoids early reallocation; it is no limit, as the vectors still grow.
    lateUpdateEntities.slots.reserve(64);
    lateUpdateEntities.freeSlots.reserve(64);
    fixedUpdateEntities.slots.reserve(64);
    fixedUpdateEntities.freeSlots.reserve(64);
}

Framework::~Framework() {
    // If a newer Framework has taken over, the static pointers belong to it and must survive this
    // destructor.
    if (instance != this) return;
    // The components die with the first scene; nothing may reach them through a stale pointer.
    instance = nullptr;
    baseComponent = nullptr;
    sceneComponent = nullptr;
    resourceComponent = nullptr;
    eventComponent = nullptr;
    soundComponent = nullptr;
    entityComponent = nullptr;
    uiComponent = nullptr;
    procedureComponent = nullptr;
}

void Framework::Start() {
    using platform::GameEntry;
    // The getters return null between construction and this point, so code that needs a component
    // has to wait for Start.
    baseComponent = GameEntry::GetComponent<platform::BaseComponent>();
    soundComponent = GameEntry::GetComponent<platform::SoundComponent>();
    procedureComponent = GameEntry::GetComponent<CustomProcedureComponent>();
    sceneComponent = GameEntry::GetComponent<platform::SceneComponent>();
    resourceComponent = GameEntry::GetComponent<platform::ResourceComponent>();
    eventComponent = GameEntry::GetComponent<platform::EventComponent>();
    entityComponent = GameEntry::GetComponent<CustomEntityComponent>();
    uiComponent = GameEntry::GetComponent<CustomUIComponent>();
}

void Framework::OnApplicationQuit() {
    // The destructor does not reset this flag, so it can still be read after the instance is gone.
    isApplicationQuitting = true;
}

bool Framework::EntityTable::Contains(int entityId) const {
    // A linear scan. Freed slots are told apart by their null logic, so their leftover id of 0
    // never counts as a match.
    for (const Slot& s : slots)
        if (s.logic && s.entityId == entityId) return true;
    return false;
}

// Does not look for duplicates; callers test Contains first. If slots 1 and then 0 were freed, the
// next two entities take slot 0 and then slot 1.
void Framework::EntityTable::Add(int entityId, GameEntityLogic* logic) {
    if (!freeSlots.empty()) {
        int i = freeSlots.back();
        freeSlots.pop_back();
        slots[static_cast<std::size_t>(i)] = {entityId, logic};
    } else {
        slots.push_back({entityId, logic});
    }
}

void Framework::EntityTable::Remove(int entityId) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].logic && slots[i].entityId == entityId) {
            // Clearing the slot keeps the later entities at their indices. Erasing it would shift
            // them, and a pass in progress would skip one.
            slots[i] = {};
            freeSlots.push_back(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace game
