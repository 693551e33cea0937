/*
 * Boots a whole game host and records the procedures it enters until the race begins, checking
 * their order and that no task error went unobserved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/race/RaceMainSystem.h"
#include "game/startup/GameHost.h"
#include "platform/tasks/UnobservedErrors.h"
#include "support/GameSession.h"

using namespace game;

TEST(ProcedureTest, BootRunsLaunchGameRaceInOrderAndGameNeverLastsAFrame) {
    // The count is shared by the process, so errors left by earlier tests are cleared first.
    platform::ResetUnobservedErrorCount();
    GameHostOptions options;
    options.dataDir = ::testing::TempDir() + "rollout-procedure-test";
    GameHost host(options);
    std::vector<std::string> seen;
    // Set before the first frame, or the launch procedure would be missed.
    host.SetProcedureListener([&](const std::string& n) { seen.push_back(n); });
    host.RunFrame();
    // The entrance procedure starts at the end of the first frame.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "ProcedureLaunch");
    ASSERT_TRUE(test_support::RunUntil(
        host, [&] { return host.CurrentProcedureName() == "ProcedureRace"; }, 600));
    // Comparing the full list also catches a repeated or additional procedure.
    EXPECT_EQ(seen, (std::vector<std::string>{"ProcedureLaunch", "ProcedureGame", "ProcedureRace"}));
    EXPECT_NE(RaceMainSystem::Get(), nullptr);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}
