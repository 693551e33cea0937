/*
 * Runs a state machine over the procedures it owns, forwarding each update to the current one.
 * Initialize comes first, then StartProcedure once, after which ChangeState swaps the current
 * procedure. Shutdown empties everything.
 */
#include "platform/framework/ProcedureManager.h"

namespace platform {

ProcedureManager::~ProcedureManager() = default;

void ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> list) {
    procedures = std::move(list);
    // The list is already stored, so an OnInit can look up the other procedures.
    for (auto& p : procedures)
        p->OnInit(*this);
}

ProcedureBase* ProcedureManager::GetProcedure(const std::string& typeName) const {
    for (auto& p : procedures)
        if (p->TypeName() == typeName) return p.get();
    return nullptr;
}

void ProcedureManager::StartProcedure(ProcedureBase& entrance) {
    if (current) throw std::logic_error("the procedure state machine is already running");
    current = &entrance;
    currentTime = 0.0f;
    if (onChanged) onChanged(entrance);
    entrance.OnEnter(*this);
}

void ProcedureManager::ChangeState(ProcedureBase& target) {
    if (!current) throw std::logic_error("the procedure state machine is not running");
    // The old procedure is still current while it leaves.
    current->OnLeave(*this, false);
    current = &target;
    currentTime = 0.0f;
    if (onChanged) onChanged(target);
    target.OnEnter(*this);
}

void ProcedureManager::Update(float elapse, float realElapse) {
    if (!current) return;
    currentTime += elapse;
    current->OnUpdate(*this, elapse, realElapse);
}

void ProcedureManager::Shutdown() {
    if (current) current->OnLeave(*this, true);
    // Cleared before the OnDestroy calls, so CurrentProcedure() returns null there rather than a
    // procedure being destroyed.
    current = nullptr;
    for (auto& p : procedures)
        p->OnDestroy(*this);
    procedures.clear();
}

}  // namespace platform
