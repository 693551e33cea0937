// The debug console's actions pressed from the command line of the built game, as its buttons would press them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "game/data/PersistenceData.h"
#include "game/services/analytics/ReportEventName.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

namespace {

using test_support::ReadSave;
using test_support::RunGame;

// Each call is a separate launch of 60 frames. Calls with the same dir share one save, which is
// how the tests below carry state from run to run.
test_support::GameRun Play(const std::filesystem::path& dir, const std::string& args) {
    return RunGame("--headless --frames 60 --data-dir " + dir.string() + " " + args);
}

// Looks for the text within single lines. A log that does not exist gives false, since the first
// getline fails.
bool LogHolds(const std::filesystem::path& dir, const std::string& text) {
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(DebugActionsTest, CoinAndDiamondActionsRaiseTheSavedCountsAndRepeat) {
    const auto dir = test_support::FreshDataDir("debug-coins");
    // A plain launch first writes a save, so the later sums are measured from what a started game
    // holds and not from assumed defaults.
    ASSERT_EQ(Play(dir, "").exitCode, 0);
    const game::PersistenceData before = ReadSave(dir);

    const auto once = Play(dir, "--debug-action 增加金币500");
    ASSERT_EQ(once.exitCode, 0) << once.output;
    EXPECT_EQ(ReadSave(dir).coin, before.coin + 500);

    // A repeated option runs once per mention: this launch adds another 500 coins, making 1000
    // over both runs, and 2 x 100 diamonds.
    const auto twice = Play(dir, "--debug-action 增加金币500 --debug-action 增加钻石100 --debug-action 增加钻石100");
    ASSERT_EQ(twice.exitCode, 0) << twice.output;
    const game::PersistenceData after = ReadSave(dir);
    EXPECT_EQ(after.coin, before.coin + 1000);
    EXPECT_EQ(after.diamond, before.diamond + 200);
    EXPECT_EQ(after.level, before.level) << "no race was run";
}

TEST(DebugActionsTest, TheJumpClampsToTheFirstAndTheLastLevelInPlay) {
    // The level table has 121 rows: the last level in play is 120.
    const struct {
        // Kept as text because it goes onto the command line unchanged. The last value,
        // 2147483647, is the largest signed 32-bit integer, so the clamp must hold without
        // overflowing.
        const char* value;
        int level;
    } cases[] = {{"0", 1}, {"-7", 1}, {"1", 1}, {"37", 37}, {"120", 120}, {"121", 120}, {"2147483647", 120}};
    // All cases share one folder, so each jump starts from the level the case before it saved.
    const auto dir = test_support::FreshDataDir("debug-jump");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto run = Play(dir, std::string("--debug-var 跳转到关卡=") + c.value + " --debug-action 跳转到关卡");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadSave(dir).level, c.level);
    }
    // Without the variable the console's default, level 1, stands.
    ASSERT_EQ(Play(dir, "--debug-var 跳转到关卡=9 --debug-action 跳转到关卡").exitCode, 0);
    // The run before saved level 9, so reading 1 below shows that this jump took place and that
    // the variable's value did not carry over between launches.
    ASSERT_EQ(Play(dir, "--debug-action 跳转到关卡").exitCode, 0);
    EXPECT_EQ(ReadSave(dir).level, 1);
}

TEST(DebugActionsTest, TheClearActionLeavesTheDefaultRecordQuitsAndTheNextStartIsAFirstLaunch) {
    const auto dir = test_support::FreshDataDir("debug-clear");
    // Moves level and diamonds away from their defaults first; otherwise a clear that did nothing
    // could pass the comparison below.
    ASSERT_EQ(Play(dir, "--debug-var 跳转到关卡=12 --debug-action 跳转到关卡 --debug-action 增加钻石5000").exitCode, 0);
    ASSERT_EQ(ReadSave(dir).level, 12);
    // The log is removed here and again after the clear, so that a Register line found at the end
    // can come only from the last launch.
    std::filesystem::remove(dir / "analytics.jsonl");

    // It quits by itself, long before the frames run out.
    const auto clear = RunGame("--headless --frames 100000 --data-dir " + dir.string() + " --debug-action 清空存档");
    // This run calls RunGame directly because Play would end it after 60 frames, which would hide
    // whether the action quits by itself.
    ASSERT_EQ(clear.exitCode, 0) << clear.output;
    EXPECT_EQ(clear.output.find(" loaded"), std::string::npos) << "quit before any level: " << clear.output;
    game::PersistenceData cleared = ReadSave(dir);
    game::PersistenceData fresh;
    // Zero here, not one: the launch that does the clearing must not be counted in the record it
    // leaves behind, or the next start would not be a first launch.
    EXPECT_EQ(cleared.gameLaunchTimes, 0u);
    // The two fields that saving and quitting change are copied from the fresh record, so the
    // equality check covers the rest of the record.
    cleared.dataVersion = fresh.dataVersion;                    // stamped by every save
    cleared.lastLeaveGameUtcTime = fresh.lastLeaveGameUtcTime;  // the quit's loss of focus notes the time
    EXPECT_TRUE(cleared == fresh) << "level " << cleared.level << ", diamonds " << cleared.diamond;
    std::filesystem::remove(dir / "analytics.jsonl");

    ASSERT_EQ(Play(dir, "").exitCode, 0);
    EXPECT_EQ(ReadSave(dir).gameLaunchTimes, 1u);
    EXPECT_TRUE(LogHolds(dir, game::ReportEventName::Register)) << "the first launch is reported";
}

TEST(DebugActionsTest, AnUnknownActionOrABadVariableStopsTheGameBeforeItStartsWithOneLine) {
    // The cases cover an unknown and an empty action name, a variable without '=', an unknown
    // variable, and values that are empty, fractional or too large for a 32-bit integer.
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--debug-action 增加金币1", "--debug-action: no console action named \"增加金币1\""},
        {"--debug-action ''", "--debug-action: no console action named \"\""},
        {"--debug-var 跳转到关卡", "--debug-var: expected NAME=VALUE, got \"跳转到关卡\""},
        {"--debug-var level=3", "--debug-var: no console variable named \"level\""},
        {"--debug-var 跳转到关卡=", "--debug-var: 跳转到关卡 takes a whole number"},
        {"--debug-var 跳转到关卡=3.5", "--debug-var: 跳转到关卡 takes a whole number"},
        {"--debug-var 跳转到关卡=99999999999", "--debug-var: 跳转到关卡 takes a whole number"},
    };
    const auto dir = test_support::FreshDataDir("debug-bad");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto run = Play(dir, c.args);
        EXPECT_EQ(run.exitCode, 105) << run.output;
        // rfind with position 0 can match only at the very start, so the message must be the first
        // thing printed, with no log line ahead of it.
        EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << run.output;
        // The game prints this word as it enters a procedure, so its absence shows that the
        // arguments were rejected before startup got that far.
        EXPECT_EQ(run.output.find("procedure "), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << "the line and the pointer to --help";
    }
}

TEST(DebugActionsTest, HelpListsEveryActionName) {
    const auto run = RunGame("--help");
    ASSERT_EQ(run.exitCode, 0);
    // Each name is searched for with its indent and both line breaks, so it must stand alone on a
    // line: 增加金币5000 in the list does not count as 增加金币500.
    for (const char* name : {"清空存档", "增加金币100", "增加金币500", "增加金币5000", "增加钻石100", "增加钻石500",
                             "增加钻石5000", "跳转到关卡"})
        EXPECT_NE(run.output.find(std::string("\n  ") + name + "\n"), std::string::npos) << name;
}

}  // namespace
