#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/data/DeviceIdentifier.h"
#include "game/data/SaveFile.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

TEST(LaunchTest, ProgressSurvivesARestart) {
    fs::path dir = fs::path(::testing::TempDir()) / "rollout-launch-twice";
    fs::remove_all(dir);
    for (int run = 0; run < 2; ++run) {
        auto r = test_support::RunGame("--headless --frames 300 --data-dir " + dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    std::ifstream in(dir / "save.dat", std::ios::binary);
    ASSERT_TRUE(in) << "no save.dat";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string id = game::DeviceIdentifier::ForDataDirectory(dir);
    game::SaveFile file(dir, std::vector<std::uint8_t>(id.begin(), id.end()));
    EXPECT_EQ(file.Decode(bytes).gameLaunchTimes, 2u);
}

TEST(LaunchTest, HeadlessRunPrintsTheProceduresInOrder) {
    fs::path dir = fs::path(::testing::TempDir()) / "rollout-launch-procedures";
    auto r = test_support::RunGame("--headless --frames 120 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto launch = r.output.find("procedure ProcedureLaunch"), game = r.output.find("procedure ProcedureGame"),
         race = r.output.find("procedure ProcedureRace");
    ASSERT_NE(race, std::string::npos) << r.output;
    EXPECT_LT(launch, game);
    EXPECT_LT(game, race);
}
