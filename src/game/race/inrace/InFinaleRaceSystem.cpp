#include "game/race/inrace/InFinaleRaceSystem.h"

#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarFinishRoadCameraDetector.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/race/GameUtility.h"
#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"
#include "platform/framework/EventComponent.h"
#include "platform/tasks/Waits.h"

namespace game {

void InFinaleRaceSystem::OnCarReachFinishLine(void*, const platform::GameEventArgs& e) {
    const auto* reached = OnCarReachFinishLineEventArgs::From(e);
    if (!reached) return;
    if (!winningCarInThisRace) winningCarInThisRace = reached->Car();
    if (reached->Car() && reached->Car() == GameUtility::GetCurrentPlayerCar()) isPlayerCarReachFinishLine = true;
}

platform::Task<> InFinaleRaceSystem::OnRaceCompleteAsync() {
    auto self = SharedThis(this);
    // The race ends with the first car; the result waits for the player's. A restart while the player trails
    // removes this race, and with it the wait.
    auto playerCrossedOrGone = [this] { return isPlayerCarReachFinishLine || !Available(); };
    co_await platform::WaitUntil(playerCrossedOrGone);
    if (!Available()) co_return;
    CarEntity* player = GameUtility::GetCurrentPlayerCar();
    if (player) player->AddComponent(std::make_shared<CarFinishRoadCameraDetector>());
    auto evaluation = SystemBase::Create<FinaleRaceEvaluationSystem>(winningCarInThisRace.Get());
    co_await EvaluateAndMoveOnAsync(evaluation, true);
}

}  // namespace game
