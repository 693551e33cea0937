/*
 * Runs the game headless with one command line after another and judges each run by its exit code
 * and printed text alone. A table pairs each refused option with the message it must produce,
 * while a second list holds values on or within the bounds that must let the game launch. Both
 * tests empty their data directory before each run, so nothing saved by one case reaches the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

struct BadOption {
    // Goes after the common options, so a `--frames` case gives that option twice, and the message
    // must quote this later value, not the 60.
    const char* args;
    const char* message;  // the one line that says what was wrong
};

// Each of these was once accepted: a NaN or infinite clock, a range printed with a 309-digit bound, or a count
// so large that the run never ended.
const BadOption kBadOptions[] = {
    {"--epoch nan", "--epoch: expected Unix seconds from 0 to 4102444800 (1970 to 2100), got nan"},
    {"--epoch inf", "--epoch: expected Unix seconds from 0 to 4102444800 (1970 to 2100), got inf"},
    {"--epoch -inf", "--epoch: expected Unix seconds from 0 to 4102444800 (1970 to 2100), got -inf"},
    {"--epoch 1e300", "--epoch: expected Unix seconds from 0 to 4102444800 (1970 to 2100), got 1e300"},
    {"--epoch -1", "--epoch: expected Unix seconds from 0 to 4102444800 (1970 to 2100), got -1"},
    {"--epoch soon", "--epoch: expected Unix seconds from 0 to 4102444800 (1970 to 2100), got soon"},
    {"--levels 0", "--levels: expected a whole number from 1 to 1000, got 0"},
    {"--levels 1001", "--levels: expected a whole number from 1 to 1000, got 1001"},
    {"--levels 3000000000", "--levels: expected a whole number from 1 to 1000, got 3000000000"},
    {"--levels 2.5", "--levels: expected a whole number from 1 to 1000, got 2.5"},
    {"--frames -1", "--frames: expected a whole number from 0 to 10000000, got -1"},
    {"--frames 4294967296", "--frames: expected a whole number from 0 to 10000000, got 4294967296"},
    {"--frames 0x10", "--frames: expected a whole number from 0 to 10000000, got 0x10"},
    {"--seed -1", "--seed: expected a whole number from 0 to 4294967295, got -1"},
    {"--seed 4294967296", "--seed: expected a whole number from 0 to 4294967295, got 4294967296"},
    {"--seed -18446744073709551615", "--seed: expected a whole number from 0 to 4294967295, got -18446744073709551615"},
    {"--tap 10,20",
     "--tap: expected X,Y@FRAME (window pixels from 0 to 99999, y down; a frame from 0 to 10000000), got 10,20"},
    {"--tap -1,20@5",
     "--tap: expected X,Y@FRAME (window pixels from 0 to 99999, y down; a frame from 0 to 10000000), got -1,20@5"},
    {"--tap 10,20@5x",
     "--tap: expected X,Y@FRAME (window pixels from 0 to 99999, y down; a frame from 0 to 10000000), got 10,20@5x"},
    {"--tap 10,99999999999@5",
     "--tap: expected X,Y@FRAME (window pixels from 0 to 99999, y down; a frame from 0 to 10000000), got "
     "10,99999999999@5"},
    // Well formed, but headless there is no window to click in.
    {"--tap 10,20@5", "rollout: --tap needs a window (no display, or --headless given)"},
};

TEST(CommandLineTest, OutOfBoundsAndNonFiniteNumbersStopTheGameBeforeItStartsWithOneClearLine) {
    const fs::path dir = fs::path(::testing::TempDir()) / "rollout-command-line";
    for (const BadOption& bad : kBadOptions) {
        SCOPED_TRACE(bad.args);
        // Removes nothing, without an error, when the directory does not exist yet.
        fs::remove_all(dir);
        // Should a bad epoch or seed be accepted, the 60 frames still end the run, so the case
        // fails on its checks instead of hanging.
        auto r = test_support::RunGame("--headless --frames 60 --data-dir " + dir.string() + " " + bad.args);
        EXPECT_NE(r.exitCode, 0) << r.output;
        // `rfind` from position 0 can match only at the very start. The newline makes it a
        // whole-line match: without it, "got -1" would also accept "got -18446744073709551615".
        EXPECT_EQ(r.output.rfind(std::string(bad.message) + "\n", 0), 0u) << r.output;
        EXPECT_EQ(r.output.find("procedure "), std::string::npos) << "the game must not start: " << r.output;
        EXPECT_LT(r.output.size(), 200u) << "short: " << r.output;
    }
}

TEST(CommandLineTest, TheBoundsThemselvesAndDecimalSpellingsAreAccepted) {
    const fs::path dir = fs::path(::testing::TempDir()) / "rollout-command-line-good";
    // Each entry carries a frame count, which bounds the run even with `--levels 1000`. Exponent
    // form passes for the epoch, and a leading zero for a whole number.
    const char* good[] = {"--frames 30 --epoch 0",    "--frames 30 --epoch 4102444800", "--frames 30 --epoch 1.7e9",
                          "--frames 30 --seed 0",     "--frames 30 --seed 4294967295",  "--frames 010",
                          "--frames 30 --levels 1000"};
    for (const char* args : good) {
        SCOPED_TRACE(args);
        fs::remove_all(dir);
        auto r = test_support::RunGame("--headless --data-dir " + dir.string() + " " + args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // An exit code of 0 would also fit a run that quit without starting, so the launch line
        // must appear too.
        EXPECT_NE(r.output.find("procedure ProcedureLaunch"), std::string::npos) << r.output;
    }
}

}  // namespace
