#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameHost.h"
#include "game/race/RaceMainSystem.h"
#include "platform/tasks/UnobservedErrors.h"

using namespace game;

TEST(ProcedureTest, BootRunsLaunchGameRaceInOrderAndGameNeverLastsAFrame) {
    platform::ResetUnobservedErrorCount();
    GameHost host(GameHostOptions{});
    std::vector<std::string> seen;
    host.SetProcedureListener([&](const std::string& n) { seen.push_back(n); });
    host.RunFrame();
    // The entrance procedure starts at the end of the first frame.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "ProcedureLaunch");
    ASSERT_TRUE(host.RunUntil([&] { return host.CurrentProcedureName() == "ProcedureRace"; }, 600));
    EXPECT_EQ(seen, (std::vector<std::string>{"ProcedureLaunch", "ProcedureGame", "ProcedureRace"}));
    EXPECT_NE(RaceMainSystem::Get(), nullptr);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(ProcedureTest, HeadlessBinaryPrintsTheProcedures) {
    std::string dir = ::testing::TempDir() + "rollout-proc";
    std::string cmd = std::string(ROLLOUT_BINARY) + " --headless --frames 120 --data-dir " + dir + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    int status = pclose(p);
    EXPECT_EQ(status, 0) << out;
    auto launch = out.find("procedure ProcedureLaunch"), game = out.find("procedure ProcedureGame"),
         race = out.find("procedure ProcedureRace");
    ASSERT_NE(race, std::string::npos) << out;
    EXPECT_LT(launch, game);
    EXPECT_LT(game, race);
}
