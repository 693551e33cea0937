/*
 * Records the first car over the line as the winner, then turns that into a win or loss for the
 * shared evaluation and level change.
 */
#include "game/race/inrace/InNormalRaceSystem.h"

#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarFinishRoadCameraDetector.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/race/GameUtility.h"
#include "game/race/evaluation/NormalRaceEvaluationSystem.h"
#include "platform/framework/EventComponent.h"

namespace game {

void InNormalRaceSystem::OnCarReachFinishLine(void*, const platform::GameEventArgs& e) {
    const auto* reached = OnCarReachFinishLineEventArgs::From(e);
    // Later cars must not replace the winner before the next update reads it.
    if (!reached || winningCarInThisRace) return;
    winningCarInThisRace = reached->Car();
}

platform::Task<> InNormalRaceSystem::OnRaceCompleteAsync() {
    auto self = SharedThis(this);
    CarEntity* winner = winningCarInThisRace.Get();
    CarEntity* player = GameUtility::GetCurrentPlayerCar();
    // Without the test for a winner, two null pointers would compare equal and the next line would
    // use a null player.
    const bool isWin = winner && winner == player;
    if (isWin) player->AddComponent(std::make_shared<CarFinishRoadCameraDetector>());
    auto evaluation = SystemBase::Create<NormalRaceEvaluationSystem>(winner);
    co_await EvaluateAndMoveOnAsync(evaluation, isWin);
}

}  // namespace game
