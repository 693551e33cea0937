// The garage in the real game: in through the ready screen's entrance, out through the back button, the car on the
// turntable, the turntable under a drag, and the loading-time report of the first visit.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/car/CarEntity.h"
#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/core/systems/SystemEntry.h"
#include "game/race/GarageFlow.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/garage/GarageMainSystem.h"
#include "game/race/garage/GarageSceneManager.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/SceneComponent.h"
#include "platform/render/Camera.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"

using namespace game;
using namespace race_flow_test;

namespace {

// Drives a full game session into and out of the garage and checks what each visit leaves behind.
// RoundTrip builds on EnterGarage and returns only when the ready screen has settled again, so
// trips can be chained. Now takes a snapshot of live counts, and two equal snapshots around twenty
// trips show that nothing piles up. The other tests stay inside the garage and work on the current
// GarageMainSystem and GarageSceneManager, which exist only after EnterGarage has succeeded.
// Pointer input and a directly fired drag event both turn the same table.
constexpr const char* kGarageScene = "Assets/Game/Scene/Garage_01.scene";

// The defaulted equality compares all four counts, so a leak in one of them is enough to make two
// snapshots differ. The stream operator below lets a failed EXPECT_EQ print both sides by name.
struct Counts {
    std::size_t objects = 0;
    int entities = 0;
    int forms = 0;
    int systems = 0;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "objects=" << c.objects << " entities=" << c.entities << " forms=" << c.forms
              << " systems=" << c.systems;
}

// Reads the counts from the running game, so a session must exist. Two snapshots compare fairly
// only when taken in the same state, here on the ready screen after the same settling time.
Counts Now() {
    Counts c;
    c.objects = platform::World::Current()->LiveObjectCount();
    c.entities = Framework::EntityComponent()->EntityCount();
    c.forms = static_cast<int>(Framework::UiComponent()->GetAllLoadedUIForms().size());
    c.systems = static_cast<int>(SystemEntry::Instance()->AdmittedSystems().size());
    return c;
}

bool SceneLoaded() {
    return Framework::SceneComponent()->SceneIsLoaded(kGarageScene);
}

// In through the entrance, out through the back button, as a player taps them.
::testing::AssertionResult RoundTrip(RaceFlowSession& race) {
    // The failed result is passed on unchanged, so the caller's ASSERT_TRUE shows which step got
    // stuck.
    if (auto r = EnterGarage(race); !r) return r;
    if (!SceneLoaded()) return ::testing::AssertionFailure() << "Garage_01 is not loaded in the garage";
    // OpenedForm gives null for a form that is not open. EnterGarage succeeds only after
    // GarageReady has found the garage form open, which is why the result is used without a check.
    if (!test_support::TapButton(OpenedForm<GarageForm>()->FunctionButtons()->BackButton()))
        return ::testing::AssertionFailure() << "the back button cannot be tapped";
    return race.RunUntil(ReadyScreenSettled);
}

TEST(GarageSceneTest, TwentyRoundTripsLeaveNoObjectEntityOrFormBehind) {
    RaceFlowSession race("garage-round-trips", SaveAtLevel(8));
    ASSERT_TRUE(RoundTrip(race));
    race.Frames(120);  // pools settle after the first visit
    // The baseline is taken after one complete visit, so whatever the first visit creates and
    // keeps is in both snapshots. Only growth from visits 2 to 21 can make them differ.
    const Counts first = Now();
    EXPECT_FALSE(SceneLoaded());
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(RoundTrip(race));
        EXPECT_FALSE(SceneLoaded());
    }
    // The same 120 frames as before the baseline, so that both snapshots are taken at the same
    // point.
    race.Frames(120);
    EXPECT_EQ(Now(), first);
    EXPECT_EQ(GarageMainSystem::Get(), nullptr);
    EXPECT_EQ(GarageSceneManager::Current(), nullptr);
    // Each visit is reported; the login loading time only on the first.
    EXPECT_EQ(Reported(ReportEventName::EnterGarage).size(), 21u);
    EXPECT_EQ(Reported(ReportEventName::StartLoadingTime).size(), 1u);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(GarageSceneTest, ThePlayersCarStandsOnTheTurntableAndADragTurnsIt) {
    RaceFlowSession race("garage-turntable", SaveAtLevel(8));
    ASSERT_TRUE(EnterGarage(race));
    GarageMainSystem* garage = GarageMainSystem::Get();
    GarageSceneManager* scene = GarageSceneManager::Current();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(garage->CurrentCar()->CarId(), race.Data().CurrentCarId());
    // The car hangs under the scene's car point, so it follows that point's transform.
    EXPECT_EQ(garage->CurrentCar()->transform()->Parent(), scene->CarPoint());
    // Picking the car already there reloads nothing.
    CarEntity* car = garage->CurrentCar();
    garage->OnPlayerSelectCar(race.Data().CurrentCarId());
    // The same pointer, not just the same car id, shows that the entity was kept and not replaced.
    EXPECT_EQ(garage->CurrentCar(), car);
    // Two picks in a row: only the second stays.
    garage->OnPlayerSelectCar(2);
    garage->OnPlayerSelectCar(3);
    ASSERT_TRUE(race.RunUntil([&] { return garage->CurrentCar() != nullptr; }, 300));
    // Ten more frames give a late result of the first pick the chance to show up and replace car
    // 3.
    race.Frames(10);
    EXPECT_EQ(garage->CurrentCar()->CarId(), 3);

    // The ad system's iPhone pause reaches the garage camera.
    ASSERT_TRUE(AdvertisementSystem::garageCameraPauseHook);
    // The hook is called directly, so no ad has to run: true switches the camera off, false
    // switches it on again.
    AdvertisementSystem::garageCameraPauseHook(true);
    EXPECT_FALSE(scene->Camera()->Enabled());
    AdvertisementSystem::garageCameraPauseHook(false);
    EXPECT_TRUE(scene->Camera()->Enabled());

    // A drag across the pad turns the table.
    const float before = scene->CurrentRotateAngle();
    // One pointer id goes through down, two moves and up, with a frame after each step so that
    // they are handled one by one. Y stays at 900, so the 40 pixels are purely horizontal.
    platform::EventSystem::InjectPointerDown(3, {400, 900});
    race.Frames(1);
    platform::EventSystem::InjectPointerMove(3, {430, 900});
    race.Frames(1);
    platform::EventSystem::InjectPointerMove(3, {440, 900});
    race.Frames(1);
    platform::EventSystem::InjectPointerUp(3, {440, 900});
    race.Frames(2);
    EXPECT_NE(scene->CurrentRotateAngle(), before);
    race.Frames(90);
    EXPECT_EQ(scene->CurrentRotateSpeed(), 0.0f);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// Fires the drag event itself, past the pointer handling, so the delta is exactly 5 pixels. The
// speed becomes 3000 degrees per second, 600 for each pixel, and one frame of 1/60 s then turns
// the table by 3000 / 60 = 50 degrees.
TEST(GarageSceneTest, AFivePixelDragTurnsTheTableFiftyDegreesAndItSpinsDownInASecond) {
    RaceFlowSession race("garage-turntable-math", SaveAtLevel(8));
    ASSERT_TRUE(EnterGarage(race));
    GarageSceneManager* scene = GarageSceneManager::Current();
    const float start = scene->CurrentRotateAngle();
    platform::PointerEventData drag;
    drag.delta = {5, 0};
    // The event carries a pointer to the local drag data, which lives until the test ends and so
    // stays valid through the frames below.
    Framework::EventComponent()->Fire(nullptr, OnPlayerDraggingEventArgs::Create(&drag));
    race.Frames(1);
    EXPECT_NEAR(scene->CurrentRotateAngle() - start, 50.0f, 1e-3);
    EXPECT_NEAR(scene->CurrentRotateSpeed(), 3000.0f, 1e-1);
    race.Frames(59);
    // 1 + 59 = 60 frames after the event the table still turns, and at frame 62 it must stand at
    // exactly zero. This pins the end of the spin to a window of two frames.
    EXPECT_GT(scene->CurrentRotateSpeed(), 0.0f);
    race.Frames(2);
    EXPECT_EQ(scene->CurrentRotateSpeed(), 0.0f);
}

}  // namespace
