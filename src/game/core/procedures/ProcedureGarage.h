#pragma once

#include "game/core/procedures/GameProcedureBase.h"
#include "platform/tasks/Task.h"

namespace game {

// Current while the garage scene is up; owns GarageMainSystem.
class ProcedureGarage final : public GameProcedureBase {
public:
    std::string TypeName() const override { return "ProcedureGarage"; }
    void OnEnter(platform::ProcedureManager& procedureOwner) override;
    void OnLeave(platform::ProcedureManager& procedureOwner, bool isShutdown) override;
    // Fades to black over 0.3 s, then changes to the race.
    platform::Task<> EnterRaceSceneAsync();
};

}  // namespace game
