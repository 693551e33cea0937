/*
 * Moves the game through its procedures: launch runs the start-up steps, then hands over to the
 * game procedure, which creates the services and goes straight on to the race. From there race and
 * garage can switch to each other, each creating its main system on entry and removing it on
 * leaving. The two switches await the black mask before they change the procedure.
 */
#include "game/core/procedures/GameGlobalValues.h"
#include "game/core/procedures/ProcedureGame.h"
#include "game/core/procedures/ProcedureGarage.h"
#include "game/core/procedures/ProcedureLaunch.h"
#include "game/core/procedures/ProcedureRace.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/garage/GarageMainSystem.h"
#include "game/startup/SystemUtility.h"
#include "game/ui/UIUtility.h"
#include "platform/tasks/Waits.h"

namespace game {

void ProcedureLaunch::OnEnter(platform::ProcedureManager& procedureOwner) {
    GameProcedureBase::OnEnter(procedureOwner);
    // OnEnter cannot await, so the task is let go here; the chain moves the game on itself with
    // its last line.
    InitGame().Forget();
}

platform::Task<> ProcedureLaunch::InitGame() {
    // The order matters: tables load as assets, so resources come first, and the first forms need
    // the UI groups and the UISystem from InitFundamentalSystemsAsync.
    SystemUtility::PrepareRuntime();
    co_await SystemUtility::InitResourceAsync();
    co_await SystemUtility::LoadTables();
    co_await SystemUtility::InitFundamentalSystemsAsync();
    co_await SystemUtility::LoadFundamentalUIResource();
    co_await SystemUtility::InitOutsideServicesAsync();
    ChangeProcedure<ProcedureGame>();
}

void ProcedureGame::OnEnter(platform::ProcedureManager& procedureOwner) {
    GameProcedureBase::OnEnter(procedureOwner);
    SystemUtility::CreateGameServices();
    GameGlobalValues::NeedLoginLoadingTimeReport = true;
    ChangeProcedure<ProcedureRace>();
}

void ProcedureRace::OnEnter(platform::ProcedureManager& procedureOwner) {
    GameProcedureBase::OnEnter(procedureOwner);
    SystemBase::Create<RaceMainSystem>();
}

void ProcedureRace::OnLeave(platform::ProcedureManager& procedureOwner, bool isShutdown) {
    GameProcedureBase::OnLeave(procedureOwner, isShutdown);
    // Leaving is allowed when the system no longer exists; then there is nothing to remove.
    if (auto* system = RaceMainSystem::Get()) system->RemoveSelf();
}

platform::Task<> ProcedureRace::GotoGarageSceneAsync() {
    co_await UIUtility::ShowBlackMaskAsync(0.3f);
    ChangeProcedure<ProcedureGarage>();
}

void ProcedureGarage::OnEnter(platform::ProcedureManager& procedureOwner) {
    GameProcedureBase::OnEnter(procedureOwner);
    SystemBase::Create<GarageMainSystem>();
}

void ProcedureGarage::OnLeave(platform::ProcedureManager& procedureOwner, bool isShutdown) {
    GameProcedureBase::OnLeave(procedureOwner, isShutdown);
    if (auto* system = GarageMainSystem::Get()) system->RemoveSelf();
}

platform::Task<> ProcedureGarage::EnterRaceSceneAsync() {
    co_await UIUtility::ShowBlackMaskAsync(0.3f);
    ChangeProcedure<ProcedureRace>();
}

}  // namespace game
