#pragma once

#include <string>

namespace platform {

class ProcedureManager;

// One state of the game's top-level state machine.
class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;
    // The class name, used to resolve procedures by name and in logs.
    virtual std::string TypeName() const = 0;
    virtual void OnInit(ProcedureManager& /*owner*/) {}
    virtual void OnEnter(ProcedureManager& /*owner*/) {}
    virtual void OnUpdate(ProcedureManager& /*owner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureManager& /*owner*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureManager& /*owner*/) {}
};

}  // namespace platform
