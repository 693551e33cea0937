#pragma once

#include "game/race/evaluation/RaceEvaluationSystemBase.h"
#include "platform/engine/Object.h"

namespace game {

class TimeAttackLevelFinishRoadEntity;

// The end of a time attack. The level's clock goes first. After a win the car climbs the finish's curve of score
// blocks, pushed for as long as the clock had left, and the highest block it lights pays its diamonds; after a
// failure a fixed number of diamonds is paid. Either way the level moves on.
class TimeAttackRaceEvaluationSystem final
    : public FamilyMember<TimeAttackRaceEvaluationSystem, RaceEvaluationSystemBase> {
public:
    // Throws "当前终点道路类型不是TimeAttackLevelFinishRoadEntity" when road 0 does not end in a time-attack finish.
    void OnEnable() override;
    void Construct(CarEntity* firstPlaceCar, float boostRemainedSeconds, bool isWin);
    // Feeds the block the winner's detector sees to the finish road, each frame the system lives.
    void OnUpdate(float deltaTime) override;

    // The clock's seconds left when the player crossed the finish line, counting down while the car is pushed up
    // the finish; the timer shows them once the clock is gone.
    float BoostRemainedSeconds() const { return boostRemainedSeconds; }
    bool IsWin() const { return isWin; }

    platform::Task<> WinEvaluationAsync();
    platform::Task<> FailEvaluationAsync();

protected:
    platform::Task<> EvaluationAsync() override;
    int ResultFormType() const override;

private:
    // The diamonds of the highest block lit; a win that lit none takes the lowest block's.
    int WinDiamonds() const;
    // The shared end of both outcomes: the form, the level moved on, the report, the interstitial.
    platform::Task<> PayAndMoveOnAsync(int diamonds, RaceFacts facts, int frameRate, float playerProgress);

    float boostRemainedSeconds = 0.0f;
    bool isWin = false;
    platform::ObjectRef<TimeAttackLevelFinishRoadEntity> timeAttackLevelFinishRoadEntity;
};

}  // namespace game
