#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/framework/EntityLogic.h"
#include "platform/framework/EventHandler.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

class EntityComponentBase;

// The game's entity logic: owns prioritised components by id and the entity's own event pool, and registers
// with Framework for late and physics-step updates only while a component asks for them.
class GameEntityLogic : public platform::EntityLogic {
public:
    using platform::Component::GetComponent;

    GameEntityLogic();
    ~GameEntityLogic() override;

    // Entity logics without components return false: every component operation then does nothing.
    virtual bool NeedEntityComponent() const { return true; }

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLateUpdate(float elapseSeconds, float realElapseSeconds);
    void OnFixedUpdate(float elapseSeconds, float realElapseSeconds);

    // The framework id of the shown entity (0 when none).
    int FrameworkEntityId() const;

    void AddComponent(std::shared_ptr<EntityComponentBase> component);
    void RemoveComponent(int componentID);
    void RemoveComponent(EntityComponentBase* component);
    EntityComponentBase* GetComponent(int componentID) const;
    bool ContainComponent(int componentID) const { return GetComponent(componentID) != nullptr; }

    // Delivers e at once to this entity's handlers of its id; e goes back to its pool afterwards.
    void FireComponentInnerEvent(void* sender, platform::GameEventArgs* e);
    void SubscribeEntityInnerEvent(int eventId, platform::EventHandler handler);
    void UnSubscribeEntityInnerEvent(int eventId, platform::EventHandler handler);

    // Registered with Framework (tests, diagnostics).
    bool LateUpdateEnabled() const { return lateUpdateEnabled; }
    bool FixedUpdateEnabled() const { return fixedUpdateEnabled; }
    int QueuedInnerEventCount() const { return componentEventPool.EventCount(); }

protected:
    void RemoveAllComponents();

private:
    using Slot = std::pair<int, std::shared_ptr<EntityComponentBase>>;
    static void InsertSortedByDescendingPriority(std::vector<std::shared_ptr<EntityComponentBase>>& list);
    // Drops the admitted (detached) components with the id from the table and the list.
    void DropAdmitted(int componentID);

    bool componentsCreated = false;
    int shownEntityId = 0;  // kept from the show: the framework entity may be gone by teardown
    std::vector<std::shared_ptr<EntityComponentBase>> reverseSortedComponentList;
    std::vector<Slot> newAttachComponentsDic;  // in attach order
    std::vector<Slot> componentDic;
    bool lateUpdateEnabled = false;
    bool fixedUpdateEnabled = false;
    platform::EventPool<platform::GameEventArgs> componentEventPool;
};

}  // namespace game
