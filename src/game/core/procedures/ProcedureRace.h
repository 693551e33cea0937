#pragma once

#include "game/core/procedures/GameProcedureBase.h"
#include "platform/tasks/Task.h"

namespace game {

// Current while a race scene is up; owns RaceMainSystem.
class ProcedureRace final : public GameProcedureBase {
public:
    std::string TypeName() const override { return "ProcedureRace"; }
    void OnEnter(platform::ProcedureManager& procedureOwner) override;
    void OnLeave(platform::ProcedureManager& procedureOwner, bool isShutdown) override;
    // Fades to black over 0.3 s, then changes to the garage.
    platform::Task<> GotoGarageSceneAsync();
};

}  // namespace game
