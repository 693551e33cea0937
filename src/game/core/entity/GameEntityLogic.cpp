/*
 * Runs an entity's components from attach to detach. AddComponent attaches a component at once but
 * leaves it in a waiting list; the end of the next OnUpdate admits it to the table and the sorted
 * list, from which the updates run. Removal detaches at once and leaves admitted entries in place
 * for OnUpdate to drop, so callbacks can add and remove components while a list is being walked.
 * OnUpdate also keeps the Framework registrations in step with what the admitted components need,
 * and OnHide tears everything down.
 */
#include "game/core/entity/GameEntityLogic.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "game/core/entity/EntityComponentBase.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/Entity.h"

namespace game {

namespace {
[[noreturn]] void DuplicateKey(int id) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(id));
}
EntityComponentBase* FindIn(const std::vector<std::pair<int, std::shared_ptr<EntityComponentBase>>>& slots, int id) {
    for (const auto& [key, c] : slots)
        if (key == id) return c.get();
    return nullptr;
}
}  // namespace

GameEntityLogic::GameEntityLogic()
    : componentEventPool(platform::EventPoolMode::AllowNoHandler | platform::EventPoolMode::AllowMultiHandler) {}

GameEntityLogic::~GameEntityLogic() {
    // Destroyed while still registered (its scene unloaded, the world torn down): leave no dangling entry.
    try {
        if (lateUpdateEnabled) Framework::RemoveLateUpdateEntity(this);
        if (fixedUpdateEnabled) Framework::RemoveFixedUpdateEntity(this);
    } catch (const std::exception&) {
    }
}

int GameEntityLogic::FrameworkEntityId() const {
    return shownEntityId;
}

void GameEntityLogic::OnShow(void* userData) {
    platform::EntityLogic::OnShow(userData);
    platform::Entity* e = GetEntity();
    shownEntityId = e ? e->Id() : 0;
}

void GameEntityLogic::OnInit(void* userData) {
    platform::EntityLogic::OnInit(userData);
    // The flag limits the reservations to the first init of a reused logic.
    if (NeedEntityComponent() && !componentsCreated) {
        componentsCreated = true;
        reverseSortedComponentList.reserve(16);
        newAttachComponentsDic.reserve(16);
        componentDic.reserve(16);
    }
}

// Only a clash with another waiting component throws here. An available admitted one with the same
// id makes the next OnUpdate throw instead, while a detached one is simply replaced.
void GameEntityLogic::AddComponent(std::shared_ptr<EntityComponentBase> component) {
    if (!NeedEntityComponent() || !Available() || !component) return;
    const int id = component->ID();
    if (FindIn(newAttachComponentsDic, id)) DuplicateKey(id);
    // Queued and owned before the attach callback, so that callback can already reach the entity
    // and even remove its own component.
    newAttachComponentsDic.emplace_back(id, component);
    component->SetOwnerEntity(this);
    component->OnComponentAttach();
}

void GameEntityLogic::RemoveComponent(int componentID) {
    if (!NeedEntityComponent() || !Available()) return;
    for (auto it = newAttachComponentsDic.begin(); it != newAttachComponentsDic.end(); ++it) {
        if (it->first != componentID) continue;
        // Moved out and erased before the callback: the local pointer keeps the component alive,
        // and the list is already consistent if the callback adds another.
        std::shared_ptr<EntityComponentBase> waiting = std::move(it->second);
        newAttachComponentsDic.erase(it);
        waiting->OnComponentDetach();
        waiting->SetOwnerEntity(nullptr);
        break;
    }
    // Only detached here, not erased, because OnUpdate may be walking the list. The availability
    // check keeps a second removal from detaching it twice.
    if (EntityComponentBase* admitted = FindIn(componentDic, componentID); admitted && admitted->Available()) {
        admitted->OnComponentDetach();
        admitted->SetOwnerEntity(nullptr);
    }
}

void GameEntityLogic::RemoveComponent(EntityComponentBase* component) {
    if (component) RemoveComponent(component->ID());
}

// Detached components are passed over, so a waiting successor is found while its predecessor still
// sits in the table.
EntityComponentBase* GameEntityLogic::GetComponent(int componentID) const {
    if (!NeedEntityComponent()) return nullptr;
    if (EntityComponentBase* c = FindIn(componentDic, componentID); c && c->Available()) return c;
    if (EntityComponentBase* c = FindIn(newAttachComponentsDic, componentID); c && c->Available()) return c;
    return nullptr;
}

// The list is in descending order and walked from the back, so the lowest priority runs first: 3,
// 2, 0 runs as 0, 2, 3. Equal priorities keep their list order, so the one admitted later runs
// earlier.
void GameEntityLogic::InsertSortedByDescendingPriority(std::vector<std::shared_ptr<EntityComponentBase>>& list) {
    // Insertion sort: short lists, no allocation.
    for (std::size_t i = 1; i < list.size(); ++i) {
        for (std::size_t j = i; j > 0 && list[j - 1]->Priority() < list[j]->Priority(); --j)
            std::swap(list[j - 1], list[j]);
    }
}

void GameEntityLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!NeedEntityComponent() || !Available()) return;
    bool changed = false;
    // Going backwards lets the entry at i be erased without skipping any still to be visited.
    for (std::size_t i = reverseSortedComponentList.size(); i-- > 0;) {
        if (i >= reverseSortedComponentList.size()) continue;  // the entity was hidden meanwhile
        // The copied pointer keeps the component alive even if its own update hides the entity and
        // clears the list.
        std::shared_ptr<EntityComponentBase> component = reverseSortedComponentList[i];
        if (component->Available()) {
            component->OnEntityUpdate(elapseSeconds, realElapseSeconds);
            // The update may have hidden the entity, and then the lists are already cleared and
            // nothing may be admitted.
            if (!Available()) return;
            continue;
        }
        const int id = component->ID();
        // Matched by id and instance, so only this component's own entry is removed.
        auto slot = std::find_if(componentDic.begin(), componentDic.end(),
                                 [&](const Slot& s) { return s.first == id && s.second == component; });
        if (slot != componentDic.end()) componentDic.erase(slot);
        reverseSortedComponentList.erase(reverseSortedComponentList.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    if (!newAttachComponentsDic.empty()) {
        // Checked before anything moves: a refused admission leaves every waiting component where it was, so a
        // later remove or hide still finds each of them.
        for (const Slot& waiting : newAttachComponentsDic)
            if (EntityComponentBase* admitted = FindIn(componentDic, waiting.first); admitted && admitted->Available())
                DuplicateKey(waiting.first);
        // Admission comes after the walk, so a component attached during this update gets its
        // first OnEntityUpdate in the next one.
        for (Slot& waiting : newAttachComponentsDic) {
            // One detached after the walk had passed it gives way to its successor now.
            DropAdmitted(waiting.first);
            componentDic.push_back(waiting);
            reverseSortedComponentList.push_back(std::move(waiting.second));
        }
        newAttachComponentsDic.clear();
        changed = true;
    }
    // Order and needs are worked out again only when the list changed, so a component whose
    // NeedLateUpdate or NeedFixedUpdate answer changes later is not noticed until then.
    if (!changed) return;
    InsertSortedByDescendingPriority(reverseSortedComponentList);
    bool needLate = false, needFixed = false;
    for (const auto& c : reverseSortedComponentList) {
        needLate = needLate || c->NeedLateUpdate();
        needFixed = needFixed || c->NeedFixedUpdate();
    }
    // Framework is called only when the need flips, which keeps one registration per entity
    // however many components ask for it.
    if (needLate != lateUpdateEnabled) {
        lateUpdateEnabled = needLate;
        if (needLate)
            Framework::AddLateUpdateEntity(this);
        else
            Framework::RemoveLateUpdateEntity(this);
    }
    if (needFixed != fixedUpdateEnabled) {
        fixedUpdateEnabled = needFixed;
        if (needFixed)
            Framework::AddFixedUpdateEntity(this);
        else
            Framework::RemoveFixedUpdateEntity(this);
    }
}

void GameEntityLogic::DropAdmitted(int componentID) {
    for (auto slot = componentDic.begin(); slot != componentDic.end();) {
        if (slot->first != componentID) {
            ++slot;
            continue;
        }
        auto listed = std::find(reverseSortedComponentList.begin(), reverseSortedComponentList.end(), slot->second);
        if (listed != reverseSortedComponentList.end()) reverseSortedComponentList.erase(listed);
        slot = componentDic.erase(slot);
    }
}

void GameEntityLogic::OnLateUpdate(float elapseSeconds, float realElapseSeconds) {
    // Same order and same guards as OnUpdate: the index is checked again because a callback may
    // shrink the list. Detached components are skipped here and left for OnUpdate to drop.
    for (std::size_t i = reverseSortedComponentList.size(); i-- > 0;) {
        if (i >= reverseSortedComponentList.size()) continue;
        std::shared_ptr<EntityComponentBase> c = reverseSortedComponentList[i];
        if (c->Available() && c->NeedLateUpdate()) c->OnEntityLateUpdate(elapseSeconds, realElapseSeconds);
    }
}

void GameEntityLogic::OnFixedUpdate(float elapseSeconds, float realElapseSeconds) {
    for (std::size_t i = reverseSortedComponentList.size(); i-- > 0;) {
        if (i >= reverseSortedComponentList.size()) continue;
        std::shared_ptr<EntityComponentBase> c = reverseSortedComponentList[i];
        if (c->Available() && c->NeedFixedUpdate()) c->OnEntityFixedUpdate(elapseSeconds, realElapseSeconds);
    }
}

void GameEntityLogic::OnHide(bool isShutdown, void*) {
    // At shutdown nothing is detached or unregistered here; the destructor removes the Framework
    // registrations that remain.
    if (isShutdown) return;
    SetVisible(false);
    // Comes before the teardown, so adds and removes made by detach callbacks return early and
    // cannot change the lists being walked.
    SetAvailable(false);
    if (CachedTransform() && CachedTransform()->Parent() != OriginalTransform())
        CachedTransform()->SetParent(OriginalTransform());
    RemoveAllComponents();
}

void GameEntityLogic::RemoveAllComponents() {
    if (!NeedEntityComponent()) return;
    componentDic.clear();
    for (const auto& c : reverseSortedComponentList) {
        // An unavailable entry was already detached by RemoveComponent and must not be detached
        // again.
        if (!c->Available()) continue;
        c->OnComponentDetach();
        c->SetOwnerEntity(nullptr);
    }
    reverseSortedComponentList.clear();
    // Waiting components had their attach callback when added, so they need the matching detach
    // although they never ran.
    for (Slot& waiting : newAttachComponentsDic) {
        waiting.second->OnComponentDetach();
        waiting.second->SetOwnerEntity(nullptr);
    }
    newAttachComponentsDic.clear();
    componentEventPool.Clear();
    if (lateUpdateEnabled) Framework::RemoveLateUpdateEntity(this);
    if (fixedUpdateEnabled) Framework::RemoveFixedUpdateEntity(this);
    // Cleared so that the next show registers again once a component needs it.
    lateUpdateEnabled = false;
    fixedUpdateEnabled = false;
}

void GameEntityLogic::FireComponentInnerEvent(void* sender, platform::GameEventArgs* e) {
    if (!NeedEntityComponent()) {
        // The caller has handed e over, so it goes back to the pool even when there is no one to
        // deliver it to.
        platform::ReferencePool::Release(e);
        return;
    }
    componentEventPool.FireNow(sender, e);
}

void GameEntityLogic::SubscribeEntityInnerEvent(int eventId, platform::EventHandler handler) {
    if (NeedEntityComponent()) componentEventPool.Subscribe(eventId, handler);
}

void GameEntityLogic::UnSubscribeEntityInnerEvent(int eventId, platform::EventHandler handler) {
    if (NeedEntityComponent()) componentEventPool.Unsubscribe(eventId, handler);
}

}  // namespace game
