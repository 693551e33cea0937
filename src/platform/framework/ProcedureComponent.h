/*
 * Maps procedure names to factories and ties a procedure state machine to the framework's update
 * and shutdown. A name must be registered before Create can resolve it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ProcedureManager.h"

namespace platform {

// Resolves procedure class names to instances (the stand-in for reflection).
class ProcedureTypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<ProcedureBase>()>;
    // Registering a name again replaces its factory.
    static void Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }
    template <typename T>
    static void Register(const std::string& typeName) {
        // The name is whatever the caller passes; it is not checked against the procedure's
        // TypeName.
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // Null when the name does not resolve.
    static std::unique_ptr<ProcedureBase> Create(const std::string& typeName) {
        // Looks up with find, since operator[] would add an empty factory for an unknown name.
        // Each successful call runs the factory, and the caller owns the result.
        auto it = Factories().find(typeName);
        return it == Factories().end() ? nullptr : it->second();
    }

private:
    static std::unordered_map<std::string, Factory>& Factories() {
        // Built on first use, so registrations made during static initialisation find the map
        // ready.
        static std::unordered_map<std::string, Factory> f;
        return f;
    }
};

// The framework's procedure component: the configured procedures and their state machine.
class ProcedureComponent : public FrameworkComponent {
public:
    int Priority() const override { return 30; }
    std::vector<std::string> availableProcedureTypeNames;
    std::string entranceProcedureTypeName;

    ProcedureManager& Manager() { return manager; }
    ProcedureBase* CurrentProcedure() const { return manager.CurrentProcedure(); }
    float CurrentProcedureTime() const { return manager.CurrentProcedureTime(); }
    void FrameworkUpdate(float elapse, float realElapse) override { manager.Update(elapse, realElapse); }
    void FrameworkShutdown() override { manager.Shutdown(); }

protected:
    ProcedureManager manager;
};

}  // namespace platform
