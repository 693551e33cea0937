#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace platform {

class FrameworkComponent;

// The framework's entry point: finds its components and runs their update once per frame, right after the game's
// system registry.
class GameEntry final : public Behaviour {
public:
    static constexpr int kExecutionOrder = -100;
    int ExecutionOrder() const override { return kExecutionOrder; }

    template <typename T>
    static T* GetComponent() {
        for (FrameworkComponent* c : components)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    static void Register(FrameworkComponent* component);
    static void Unregister(FrameworkComponent* component);

    void Update() override;
    void OnApplicationQuit() override;

private:
    static inline std::vector<FrameworkComponent*> components;
};

}  // namespace platform
