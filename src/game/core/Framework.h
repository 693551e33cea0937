/*
 * Offers static access to the framework's components and registers entities for late and
 * physics-step updates. Access is static, but the entity tables belong to the instance, so
 * registering does nothing while no instance exists. An entity is registered by its framework id,
 * once per table, and the two tables are independent. FixedUpdate and LateUpdate each run through
 * one table by way of Dispatch.
 */
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace platform {
class BaseComponent;
class SceneComponent;
class ResourceComponent;
class EventComponent;
class SoundComponent;
}  // namespace platform

namespace game {

class CustomEntityComponent;
class CustomUIComponent;
class CustomProcedureComponent;
class GameEntityLogic;

// Scene behaviour in the first scene: the game's one way to reach the framework's components, and the driver of
// the late and physics-step updates that the framework does not give entities.
class Framework final : public platform::Behaviour {
public:
    static constexpr int kExecutionOrder = -100;
    int ExecutionOrder() const override { return kExecutionOrder; }

    Framework();
    ~Framework() override;

    static Framework* Instance() { return instance; }
    // True from construction on, which is earlier than the component getters become usable.
    static bool FrameworkActiviting() { return instance != nullptr; }
    // Once set on quit it stays true until ResetForTests.
    static bool IsApplicationQuitting() { return isApplicationQuitting; }

    // These getters hand out cached pointers: null before Start has run and again after the
    // instance is destroyed.
    static platform::BaseComponent* BaseComponent() { return baseComponent; }
    static platform::SceneComponent* SceneComponent() { return sceneComponent; }
    static platform::ResourceComponent* ResourceComponent() { return resourceComponent; }
    static platform::EventComponent* EventComponent() { return eventComponent; }
    static platform::SoundComponent* SoundComponent() { return soundComponent; }
    static CustomEntityComponent* EntityComponent() { return entityComponent; }
    static CustomUIComponent* UiComponent() { return uiComponent; }
    static CustomProcedureComponent* ProcedureComponent() { return procedureComponent; }

    // Adding an entity twice, or removing one that is not registered, throws; a null logic or an
    // id of 0 is ignored.
    static void AddLateUpdateEntity(GameEntityLogic* entityLogic);
    static void RemoveLateUpdateEntity(GameEntityLogic* entityLogic);
    static void AddFixedUpdateEntity(GameEntityLogic* entityLogic);
    static void RemoveFixedUpdateEntity(GameEntityLogic* entityLogic);

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

    // For tests that boot without the quit path.
    static void ResetForTests() { isApplicationQuitting = false; }

private:
    // Entity id -> logic, iterated by slot, freed slots reused last-freed-first.
    struct EntityTable {
        // A slot is in use exactly when its logic is set; the id alone does not tell.
        struct Slot {
            int entityId = 0;
            platform::ObjectRef<GameEntityLogic> logic;
        };
        std::vector<Slot> slots;
        // Indices of emptied slots, used as a stack. An index must appear here once at most, or
        // two entities would share a slot.
        std::vector<int> freeSlots;
        bool Contains(int entityId) const;
        void Add(int entityId, GameEntityLogic* logic);
        void Remove(int entityId);
        // Freed slots stay in the vector, so the table is empty when every slot is free: three
        // slots with three free indices hold nobody.
        bool Empty() const { return slots.size() == freeSlots.size(); }
    };
    // The flag picks the callback: true for OnLateUpdate, false for OnFixedUpdate.
    static void Dispatch(EntityTable& table, bool late);

    // Set by the constructor; a later Framework replaces an earlier one.
    static inline platform::ObjectRef<Framework> instance;
    static inline bool isApplicationQuitting = false;
    static inline platform::ObjectRef<platform::BaseComponent> baseComponent;
    static inline platform::ObjectRef<platform::SceneComponent> sceneComponent;
    static inline platform::ObjectRef<platform::ResourceComponent> resourceComponent;
    static inline platform::ObjectRef<platform::EventComponent> eventComponent;
    static inline platform::ObjectRef<platform::SoundComponent> soundComponent;
    static inline platform::ObjectRef<CustomEntityComponent> entityComponent;
    static inline platform::ObjectRef<CustomUIComponent> uiComponent;
    static inline platform::ObjectRef<CustomProcedureComponent> procedureComponent;
    // Per-instance state: a new Framework starts with empty tables, so entities would have to
    // register again.
    EntityTable lateUpdateEntities;
    EntityTable fixedUpdateEntities;
};

}  // namespace game
