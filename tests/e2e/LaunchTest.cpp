/*
 * Launches the game headless through RunGame and judges it from outside, by its exit code, the
 * text it printed and the save it left behind. Two of the tests read the printed text, where the
 * order of lines or their number is the result. The other decodes save.dat from the data directory
 * that both of its runs shared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "game/data/DeviceIdentifier.h"
#include "game/data/SaveFile.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

TEST(LaunchTest, ProgressSurvivesARestart) {
    fs::path dir = fs::path(::testing::TempDir()) / "rollout-launch-twice";
    // A save left by an earlier run of this test would push the launch count past 2. A directory
    // that does not exist yet is no error here.
    fs::remove_all(dir);
    for (int run = 0; run < 2; ++run) {
        auto r = test_support::RunGame("--headless --frames 300 --data-dir " + dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    std::ifstream in(dir / "save.dat", std::ios::binary);
    ASSERT_TRUE(in) << "no save.dat";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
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
    // Only the last marker needs this check. A missing one is npos, the largest value, so a
    // missing launch or game line fails one of the two comparisons below.
    ASSERT_NE(race, std::string::npos) << r.output;
    EXPECT_LT(launch, game);
    EXPECT_LT(game, race);
}

TEST(LaunchTest, LevelsPlaysThatManyRacesAndPrintsOneLinePerRaceAndASummary) {
    fs::path dir = fs::path(::testing::TempDir()) / "rollout-launch-levels";
    fs::remove_all(dir);
    auto r = test_support::RunGame("--headless --levels 2 --seed 3 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::regex race(R"(race level=(\d+) type=(normal|finale|timeattack) result=(win|lose) place=\d+ )"
                          R"(coins=\d+ diamonds=\d+ seconds=\d+\.\d\d)");
    auto lines = std::sregex_iterator(r.output.begin(), r.output.end(), race);
    EXPECT_EQ(std::distance(lines, std::sregex_iterator()), 2) << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex(R"(summary races=2 level=\d+ coins=\d+ diamonds=\d+)")))
        << r.output;
}
