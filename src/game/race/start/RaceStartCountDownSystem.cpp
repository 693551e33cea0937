#include "game/race/start/RaceStartCountDownSystem.h"

#include "game/core/systems/SystemScope.h"
#include "game/data/GameDataSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/inrace/InFinaleRaceSystem.h"
#include "game/race/inrace/InNormalRaceSystem.h"
#include "game/race/inrace/InTimeAttackRaceSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CountDownForm.h"
#include "game/ui/forms/RaceForm.h"
#include "platform/tasks/Waits.h"

namespace game {

void RaceStartCountDownSystem::OnEnable() {
    SystemWithId::OnEnable();
    // Level 1 has no count-down: its race display is already open with the first-level hints.
    if (GameDataSystem::Get()->Level() == 1)
        StartGame();
    else
        StartCountDownAsync().Forget();
}

platform::Task<> RaceStartCountDownSystem::StartCountDownAsync() {
    auto self = SharedThis(this);
    co_await UIUtility::OpenFormAsync(RaceForm::UniqueId());
    auto* countDown = co_await UIUtility::OpenFormAsync<CountDownForm>(CountDownForm::UniqueId());
    // The form plays its numbers by itself; the race starts after their length in game time.
    const float seconds = countDown ? countDown->CountDownSeconds() : 0.0f;
    co_await platform::Delay(seconds);
    self->StartGame();
}

void RaceStartCountDownSystem::StartGame() {
    RemoveSelf();
    TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    if (clock) clock->OnRaceStart();
    // A finale stays a finale even on a level the table also marks as a time attack.
    if (GameUtility::IsFinaleRaceLevel(GameDataSystem::Get()->Level()))
        SystemScope::Create<InFinaleRaceSystem>(SystemLifetime::RaceProcedure);
    else if (clock)
        SystemScope::Create<InTimeAttackRaceSystem>(SystemLifetime::RaceProcedure);
    else
        SystemScope::Create<InNormalRaceSystem>(SystemLifetime::RaceProcedure);
}

}  // namespace game
