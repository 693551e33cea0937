// Systems started for a level, a race-procedure stay or a garage visit go when that stretch of play ends, on the
// real game's own flows, without anyone listing them.
#include <gtest/gtest.h>

#include "game/core/systems/SystemScope.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/garage/GarageMainSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "platform/tasks/UnobservedErrors.h"

using namespace game;

namespace {

class LevelProbeSystem final : public SystemWithId<LevelProbeSystem> {};
class GarageProbeSystem final : public SystemWithId<GarageProbeSystem> {};

bool Registered(const std::shared_ptr<SystemBase>& system) {
    return system->Available() && SystemEntry::GetSystem(system->ID()) == system.get();
}

// What a race clears before it asks for a reload or the next level: the first touch ends the start handler and
// closes the ready screen and the counters, the evaluation closes the touch pad.
void EndTheRace() {
    if (auto* handler = RaceStartHandleSystem::Get()) handler->RemoveSelf();
    UIUtility::CloseForm(RaceReadyForm::UniqueId());
    UIUtility::CloseForm(CoinForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
}

}  // namespace

TEST(SystemLifetimeTest, ALevelSystemGoesOnReloadAndOnTheNextLevel) {
    auto dir = test_support::FreshDataDir("system-lifetime");
    test_support::WriteSave(dir, race_flow_test::SaveAtLevel(3));
    test_support::GameSession session(dir);
    auto& host = session.Host();
    ASSERT_TRUE(test_support::RunUntil(host, race_flow_test::LevelReady, race_flow_test::kLoadFrames));

    auto probe = SystemScope::Create<LevelProbeSystem>(SystemLifetime::Level);
    host.RunFrames(2);
    ASSERT_TRUE(Registered(probe));
    EndTheRace();
    platform::Task<> reload = RaceMainSystem::Get()->ReloadCurrentRaceAsync();
    ASSERT_TRUE(test_support::RunUntil(
        host, [&] { return reload.IsCompleted(); }, race_flow_test::kLoadFrames));
    reload.GetResult();
    EXPECT_FALSE(Registered(probe)) << "still registered after the reload";
    EXPECT_EQ(LevelProbeSystem::Get(), nullptr);

    auto next = SystemScope::Create<LevelProbeSystem>(SystemLifetime::Level);
    host.RunFrames(2);
    ASSERT_TRUE(Registered(next));
    EndTheRace();
    RaceMainSystem::Get()->LoadNextLevelAsync();
    ASSERT_TRUE(test_support::RunUntil(host, race_flow_test::LevelReady, race_flow_test::kLoadFrames));
    EXPECT_FALSE(Registered(next)) << "still registered on the next level";
    EXPECT_EQ(LevelProbeSystem::Get(), nullptr);
    // The level's own systems came back through the same scope.
    EXPECT_FALSE(SystemScope::Of(SystemLifetime::Level).Live().empty());
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(SystemLifetimeTest, LeavingTheRaceOrTheGarageEndsTheirSystems) {
    auto dir = test_support::FreshDataDir("system-lifetime-leave");
    test_support::WriteSave(dir, race_flow_test::SaveAtLevel(3));
    test_support::GameSession session(dir);
    auto& host = session.Host();
    ASSERT_TRUE(test_support::RunUntil(host, race_flow_test::LevelReady, race_flow_test::kLoadFrames));
    const std::vector<SystemBase*> level = SystemScope::Of(SystemLifetime::Level).Live();
    const std::vector<SystemBase*> race = SystemScope::Of(SystemLifetime::RaceProcedure).Live();
    ASSERT_FALSE(level.empty());
    ASSERT_FALSE(race.empty());

    RaceMainSystem::Get()->RemoveSelf();
    EXPECT_TRUE(SystemScope::Of(SystemLifetime::Level).Live().empty());
    EXPECT_TRUE(SystemScope::Of(SystemLifetime::RaceProcedure).Live().empty());
    for (SystemBase* system : level)
        EXPECT_FALSE(system->Available());
    for (SystemBase* system : race)
        EXPECT_FALSE(system->Available());

    auto garage = SystemBase::Create<GarageMainSystem>();
    auto probe = SystemScope::Create<GarageProbeSystem>(SystemLifetime::Garage);
    host.RunFrames(2);
    ASSERT_TRUE(Registered(probe));
    garage->RemoveSelf();
    EXPECT_FALSE(Registered(probe));
    host.RunFrames(2);
    EXPECT_EQ(GarageProbeSystem::Get(), nullptr);
}
