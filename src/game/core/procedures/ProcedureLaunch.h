#pragma once

#include "game/core/procedures/GameProcedureBase.h"
#include "platform/tasks/Task.h"

namespace game {

// Boots the game in one awaited chain, then hands over to the game procedure.
class ProcedureLaunch final : public GameProcedureBase {
public:
    std::string TypeName() const override { return "ProcedureLaunch"; }
    void OnEnter(platform::ProcedureManager& procedureOwner) override;

private:
    platform::Task<> InitGame();
};

}  // namespace game
