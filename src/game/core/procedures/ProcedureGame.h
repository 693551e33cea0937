#pragma once

#include "game/core/procedures/GameProcedureBase.h"

namespace game {

// Creates the services that need the loaded data, then starts the race at once.
class ProcedureGame final : public GameProcedureBase {
public:
    std::string TypeName() const override { return "ProcedureGame"; }
    void OnEnter(platform::ProcedureManager& procedureOwner) override;
};

}  // namespace game
