/*
 * Decides a race that the player drives alone against a running clock. A finish-line event that
 * arrives with time left sets a flag; the completion check reads that flag first and the clock
 * second, and the end flow hands both results to the evaluation. The clock belongs to another
 * system that may be gone already, so each method looks it up again and copes with null.
 */
#include "game/race/inrace/InTimeAttackRaceSystem.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarFinishRoadCameraDetector.h"
#include "game/core/Framework.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/race/GameUtility.h"
#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"

namespace game {

void InTimeAttackRaceSystem::OnCarReachFinishLine(void*, const platform::GameEventArgs& e) {
    const auto* reached = OnCarReachFinishLineEventArgs::From(e);
    if (!reached) return;
    // Too late: the clock has run out, or the evaluation has taken it away.
    const TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    if (!clock || clock->RemainedSeconds() <= 0.0f) return;
    CarEntity* car = reached->Car();
    if (!car || car != GameUtility::GetCurrentPlayerCar())
        throw std::runtime_error(std::string("计时赛不应该有除了玩家之外的车辆") +
                                 (car ? car->gameObject()->Name() : std::string("null")));
    isPlayerReachFinishLineInTime = true;
}

bool InTimeAttackRaceSystem::CheckIsRaceComplete() {
    // The flag goes first, so a finish in time still counts if the clock reaches 0 before this
    // check.
    if (isPlayerReachFinishLineInTime) return true;
    const TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    return clock && clock->RemainedSeconds() <= 0.0f;
}

platform::Task<> InTimeAttackRaceSystem::OnRaceCompleteAsync() {
    // Keeps the system alive in this frame, since the awaited flow ends by removing it.
    auto self = SharedThis(this);
    CarEntity* player = GameUtility::GetCurrentPlayerCar();
    if (isPlayerReachFinishLineInTime && player) player->AddComponent(std::make_shared<CarFinishRoadCameraDetector>());
    const TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    // Copied before the evaluation exists, because the clock may be removed during it.
    const float remainedSeconds = clock ? clock->RemainedSeconds() : 0.0f;
    auto evaluation =
        SystemBase::Create<TimeAttackRaceEvaluationSystem>(player, remainedSeconds, isPlayerReachFinishLineInTime);
    co_await EvaluateAndMoveOnAsync(evaluation, true);
}

}  // namespace game
