#pragma once

#include "platform/engine/routines/Routine.h"
#include "platform/framework/ProcedureComponent.h"

namespace game {

// The framework's procedure component with its start replaced: create the configured procedures, then enter the
// entrance procedure at the end of the first frame (after every first-scene object has started).
class CustomProcedureComponent final : public platform::ProcedureComponent {
public:
    void Start() override;

private:
    platform::Routine StartProcedures();
};

}  // namespace game
