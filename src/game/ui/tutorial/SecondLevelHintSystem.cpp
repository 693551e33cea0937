/*
 * Runs two coroutines side by side, both polling TutorialRace frame by frame. One shows the speed
 * meter over a stretch of the race road; the other has the control hint form opened ahead of time,
 * then freezes the game until the player's wheels are small enough. Both take the stretch from the
 * same tutorial setting. The meter routine ends the whole system once the stretch is over, and
 * OnDisable then clears up after either routine, wherever it was.
 */
#include "game/ui/tutorial/SecondLevelHintSystem.h"

#include <memory>

#include "game/car/input/CarInputBase.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/TutorialSetting.h"
#include "game/ui/UIUtility.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/TutorialRace.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"
#include "platform/engine/Time.h"

namespace game {

void SecondLevelHintSystem::OnEnable() {
    SystemWithId::OnEnable();
    wheelScaleToSpeedHintCoroutine = Utility::CommonUtility::StartCoroutine(WheelScaleToSpeedHintCoroutine());
    swipeDownHintCoroutine = Utility::CommonUtility::StartCoroutine(SwipeDownHintCoroutine());
}

void SecondLevelHintSystem::OnDisable() {
    SystemWithId::OnDisable();
    // Stopped, not dropped: a routine that removed its own system is still running here.
    Utility::CommonUtility::StopCoroutine(wheelScaleToSpeedHintCoroutine);
    Utility::CommonUtility::StopCoroutine(swipeDownHintCoroutine);
    // Removal can land in the middle of the frozen stop, where the swipe routine no longer reaches
    // its own restart of time.
    platform::Time::SetTimeScale(1.0f);
    // Led over the whole stretch, the pause never came to close the form: a lost race's reload would open it a
    // second time.
    if (UIUtility::IsFormOpened(ControlHintForm::UniqueId())) UIUtility::CloseForm(ControlHintForm::UniqueId());
}

platform::Routine SecondLevelHintSystem::WheelScaleToSpeedHintCoroutine() {
    const Setting::TutorialSetting* setting = Utility::SettingUtility::TutorialSetting();
    if (!setting) co_return;
    const auto range = setting->WheelScaleToSpeedHintShowProgressInLevel();
    // Progress reads -1 while nobody measures it, so with a minimum above that the wait also
    // covers the time before the race is measured.
    while (TutorialRace::RaceProgress() < range.min)
        co_yield nullptr;
    UIUtility::OpenForm(WheelScaleToSpeedHintForm::UniqueId());
    while (TutorialRace::RaceProgress() < range.max)
        co_yield nullptr;
    // The form may still be opening when a quick player leaves the stretch; closing only an open
    // form keeps it from turning up afterwards with nobody to close it.
    while (!UIUtility::IsFormOpened(WheelScaleToSpeedHintForm::UniqueId()))
        co_yield nullptr;
    if (auto* meter = UIUtility::GetForm<WheelScaleToSpeedHintForm>(WheelScaleToSpeedHintForm::UniqueId()))
        meter->CloseAnimation();
    // This leads to OnDisable, which stops the swipe routine too, so that lesson cannot outlast
    // the meter's.
    RemoveSelf();
}

platform::Routine SecondLevelHintSystem::SwipeDownHintCoroutine() {
    // A form that arrives after the system has gone is closed again: nobody is left to close it.
    std::weak_ptr<SystemBase> weak = weak_from_this();
    UIUtility::OpenForm(ControlHintForm::UniqueId(),
                        [weak](GameUIFormLogic* form) {
                            auto system = std::dynamic_pointer_cast<SecondLevelHintSystem>(weak.lock());
                            if (!system || !system->Available()) {
                                UIUtility::CloseForm(ControlHintForm::UniqueId());
                                return;
                            }
                            system->controlHintForm = dynamic_cast<ControlHintForm*>(form);
                            // A flag of its own, because the cast above may give null: the routine
                            // then still goes on, and the later uses test the form.
                            system->formKept = true;
                        },
                        {});
    while (!formKept)
        co_yield nullptr;
    const Setting::TutorialSetting* setting = Utility::SettingUtility::TutorialSetting();
    if (!setting) co_return;
    const auto range = setting->WheelScaleToSpeedHintShowProgressInLevel();
    do {
        co_yield nullptr;
    } while (TutorialRace::RaceProgress() < 0.0f);
    for (;;) {
        const float p = TutorialRace::RaceProgress();
        // For a stretch of 0.2 to 0.5, a player at 0.3 with a computer car at 0.35 stops here; a
        // car level at 0.3 does not count. Past the maximum nothing matches any more, and the loop
        // idles until the system is removed.
        if (p >= range.min && p <= range.max && TutorialRace::MaxAiProgressInRace() > p) break;
        co_yield nullptr;
    }
    platform::Time::SetTimeScale(0.0f);
    if (controlHintForm) controlHintForm->ShowSwipeDownHint();
    const float limit = setting->SecondLevelSwipeDownHintMaxWheelNormalizeSize();
    for (;;) {
        // Yields frames, not seconds: a wait in game time would not end while the time scale is 0.
        co_yield nullptr;
        const CarInputBase* input = TutorialRace::PlayerInput();
        // Losing the input, for instance with the car, also ends the stop, so time is not left
        // frozen.
        if (!input || input->WheelScaleNormalized() < limit) break;
    }
    platform::Time::SetTimeScale(1.0f);
    if (controlHintForm) controlHintForm->CloseSelf();
}

}  // namespace game
