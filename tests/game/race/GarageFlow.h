#pragma once

// Steps of a player between races: the ready screen settled, into the garage through its entrance, the garage
// up with its car on the turntable and the black mask lifted.
#include <algorithm>

#include "game/race/RaceFlowSession.h"
#include "game/race/garage/GarageMainSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"

namespace race_flow_test {

template <class Form>
Form* OpenedForm() {
    return game::UIUtility::IsFormOpened(Form::UniqueId()) ? game::UIUtility::GetForm<Form>(Form::UniqueId()) : nullptr;
}

// The ready screen is up and its panels have slid in.
inline bool ReadyScreenSettled() {
    auto* form = OpenedForm<game::RaceReadyForm>();
    if (!form || !LevelReady()) return false;
    return std::none_of(form->MovementPanels().begin(), form->MovementPanels().end(),
                        [](const game::MoveInAndOutPanel* p) { return p && p->IsMoving(); });
}

inline bool GarageReady() {
    const game::GarageMainSystem* garage = game::GarageMainSystem::Get();
    return garage && garage->IsLoaded() && garage->CurrentCar() && OpenedForm<game::GarageForm>();
}

// Frames for the black mask to lift after a load.
constexpr int kMaskFrames = 30;

inline ::testing::AssertionResult EnterGarage(RaceFlowSession& race) {
    if (auto r = race.RunUntil(ReadyScreenSettled); !r) return r;
    if (!test_support::TapButton(OpenedForm<game::RaceReadyForm>()->GetGarageEntranceButton()->Button()))
        return ::testing::AssertionFailure() << "the garage entrance cannot be tapped";
    if (auto r = race.RunUntil(GarageReady); !r) return r;
    race.Frames(kMaskFrames);
    return ::testing::AssertionSuccess();
}

}  // namespace race_flow_test
