/*
 * Turns the first player touch into the start of a race. Enabling subscribes to the touch event
 * and disabling unsubscribes the same bound handler. The touch removes the system and launches a
 * static coroutine, which therefore needs no live instance and carries on alone until it creates
 * the count-down system.
 */
#include "game/race/start/RaceStartHandleSystem.h"

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerTouchDownEventArgs.h"
#include "game/race/start/RaceStartCountDownSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/race/trycar/TryCarSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "platform/framework/EventComponent.h"
#include "platform/tasks/Waits.h"

namespace game {

using platform::EventHandler;

void RaceStartHandleSystem::OnEnable() {
    SystemWithId::OnEnable();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnPlayerTouchDownEventArgs::UniqueId(),
                          EventHandler::Bind<&RaceStartHandleSystem::OnPlayerTouchDown>(this));
}

void RaceStartHandleSystem::OnDisable() {
    SystemWithId::OnDisable();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnPlayerTouchDownEventArgs::UniqueId(),
                            EventHandler::Bind<&RaceStartHandleSystem::OnPlayerTouchDown>(this));
}

void RaceStartHandleSystem::OnPlayerTouchDown(void*, const platform::GameEventArgs&) {
    // Removal unsubscribes at once, so a second touch in the same delivery is not heard.
    RemoveSelf();
    TryStartGameAsync().Forget();
}

platform::Task<> RaceStartHandleSystem::TryStartGameAsync() {
    if (auto* ready = UIUtility::GetForm<RaceReadyForm>(RaceReadyForm::UniqueId())) ready->CloseAnimation();
    UIUtility::CloseForm(CoinForm::UniqueId());
    co_await platform::Delay(0.5);
    // Null on a level without a time-attack clock. This only fills in the seconds; the clock
    // starts to run later, when the count-down system calls OnRaceStart.
    if (TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get()) clock->CalculateLevelTime();
    co_await TryCarSystem::TryShowTryCarWindowAsync();
    // Reached once the offer is answered, or at once when there is none, so the count-down does
    // not run behind the offer window.
    SystemBase::Create<RaceStartCountDownSystem>();
}

}  // namespace game
