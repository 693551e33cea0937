/*
 * Start launches a coroutine that builds the procedures by name, hands them to the manager and,
 * after a wait, starts the entrance one.
 */
#include "game/core/procedures/CustomProcedureComponent.h"

#include <memory>
#include <vector>

namespace game {

void CustomProcedureComponent::Start() {
    StartCoroutine(StartProcedures());
}

platform::Routine CustomProcedureComponent::StartProcedures() {
    std::vector<std::unique_ptr<platform::ProcedureBase>> procedures;
    platform::ProcedureBase* entrance = nullptr;
    for (const std::string& typeName : availableProcedureTypeNames) {
        auto procedure = platform::ProcedureTypeRegistry::Create(typeName);
        if (!procedure) continue;  // a name that does not resolve is skipped
        // The raw pointer stays valid after the move below, which transfers ownership but not the
        // object.
        if (typeName == entranceProcedureTypeName) entrance = procedure.get();
        procedures.push_back(std::move(procedure));
    }
    // Without an entrance the manager is never initialised, and the procedures created so far are
    // destroyed.
    if (!entrance) co_return;
    manager.Initialize(std::move(procedures));
    co_yield platform::WaitForEndOfFrame{};
    manager.StartProcedure(*entrance);
}

}  // namespace game
