#pragma once

#include <memory>

#include "game/core/entity/EntityComponentPriority.h"
#include "game/core/systems/UniqueIdGenerator.h"

namespace platform {
class Transform;
}

namespace game {

class GameEntityLogic;

// A piece of behaviour attached to an entity, keyed on the entity by its class id and run each entity update in
// ascending Priority. Overrides of OnComponentAttach/OnComponentDetach call the base first; components subscribe
// to events on attach and unsubscribe on detach. A component is not reused after it has been detached.
class EntityComponentBase {
public:
    virtual ~EntityComponentBase() = default;

    bool Available() const { return available; }
    void SetAvailable(bool value) { available = value; }

    virtual int ID() const = 0;
    virtual int Priority() const { return EntityComponentPriority::Common; }
    virtual bool NeedLateUpdate() const { return false; }
    virtual bool NeedFixedUpdate() const { return false; }
    virtual GameEntityLogic* OwnerEntity() const = 0;
    virtual void SetOwnerEntity(GameEntityLogic* entity) = 0;
    virtual void OnComponentAttach() { available = true; }
    virtual void OnComponentDetach() { available = false; }
    virtual void OnEntityUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnEntityLateUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnEntityFixedUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    platform::Transform* OwnerTransform() const;
    void SetEntityLogic(GameEntityLogic* entity) { SetOwnerEntity(entity); }
    void RemoveSelf();
    void AddEntityComponent(std::shared_ptr<EntityComponentBase> component);
    void RemoveEntityComponent(EntityComponentBase* component);
    void RemoveEntityComponent(int componentID);
    bool IsEntityContainComponent(int componentID) const;
    // The owner's component with that id when it is a K, else null.
    template <class K>
    K* GetEntityComponent(int componentID) const;

private:
    bool available = false;
};

// Gives a component class its own id (`UniqueId()`, taken on first use) and `ID()`. A family shares its base's
// id by deriving its members from the base without this.
template <class Self, class Base>
class EntityComponentWithId : public Base {
public:
    static int UniqueId() {
        static const int id = UniqueIdGenerator::GetUniqueId();
        return id;
    }
    int ID() const override { return UniqueId(); }
};

}  // namespace game

#include "game/core/entity/GameEntityLogic.h"

namespace game {

template <class K>
K* EntityComponentBase::GetEntityComponent(int componentID) const {
    GameEntityLogic* owner = OwnerEntity();
    return owner ? dynamic_cast<K*>(owner->GetComponent(componentID)) : nullptr;
}

}  // namespace game
