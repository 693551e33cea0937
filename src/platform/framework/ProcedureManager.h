#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/ProcedureBase.h"

namespace platform {

// The procedure state machine: exactly one procedure is current once started.
class ProcedureManager {
public:
    using ChangeListener = std::function<void(ProcedureBase&)>;

    ~ProcedureManager();

    void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
    bool Initialized() const { return !procedures.empty(); }
    void StartProcedure(ProcedureBase& entrance);
    template <typename T>
    void ChangeState() {
        T* target = GetProcedure<T>();
        if (!target) throw std::runtime_error("procedure is not registered");
        ChangeState(*target);
    }
    void ChangeState(ProcedureBase& target);
    template <typename T>
    T* GetProcedure() const {
        for (auto& p : procedures)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    ProcedureBase* GetProcedure(const std::string& typeName) const;
    ProcedureBase* CurrentProcedure() const { return current; }
    float CurrentProcedureTime() const { return currentTime; }
    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current procedure (isShutdown true) and destroys them all.
    void Shutdown();
    // Told after every change of the current procedure.
    void SetChangeListener(ChangeListener l) { onChanged = std::move(l); }

private:
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    ProcedureBase* current = nullptr;
    float currentTime = 0.0f;
    ChangeListener onChanged;
};

}  // namespace platform
