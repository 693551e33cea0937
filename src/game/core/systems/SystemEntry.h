#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class SystemBase;

// Scene behaviour in the first scene holding every game system by id; updates them once per frame, before the
// framework's own update.
class SystemEntry final : public platform::Behaviour {
public:
    static constexpr int kExecutionOrder = -200;

    SystemEntry();
    ~SystemEntry() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

    static SystemEntry* Instance() { return instance; }
    static SystemBase* GetSystem(int systemID);
    static void AddSystem(const std::shared_ptr<SystemBase>& system);
    static void RemoveSystem(int systemID);
    static void RemoveSystem(SystemBase* system);
    static bool ContainSystem(int systemID);
    // Takes a system that failed while being created out of the waiting list without disabling callbacks.
    static void Discard(SystemBase* system);

    void Update() override;
    void OnDisable() override;

    // The registry's table in iteration order (tests, debugging).
    std::vector<SystemBase*> AdmittedSystems() const;

private:
    void Tick(float deltaTime);
    SystemBase* Admitted(int id) const;

    static inline platform::ObjectRef<SystemEntry> instance;
    // Slots reused last-freed-first; iteration by slot index.
    std::vector<std::shared_ptr<SystemBase>> slots;
    std::vector<int> freeSlots;
    std::unordered_map<int, int> slotById;
    std::vector<std::shared_ptr<SystemBase>> systemWaitToAddList;
    std::vector<std::shared_ptr<SystemBase>> systemWaitToRemoveList;
};

}  // namespace game
