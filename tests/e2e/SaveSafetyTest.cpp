/*
 * Runs the real game on data directories whose saves are out of range, damaged or blocked, then
 * compares what was logged, printed and left on disk. Tests that need game state hold a
 * GameSession in their own process and read GameDataSystem. Tests about exit codes, output and
 * signals start the game as a separate process. Directories are prepared before the game starts,
 * and the save is read back once that game has ended, so the order of scopes and Finish calls
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "platform/engine/Debug.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

using namespace game;
using test_support::GameProcess;
using test_support::GameSession;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// The frame limit for loading a level. A game stuck on its save fails the test here instead of
// hanging it.
constexpr int kLoadFrames = 3600;

// Binary mode keeps the bytes as they are, so two files can be compared exactly. A missing file
// reads as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search resumes one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The warnings and errors the game logs while it lives.
struct LogLines {
    // The sink captures this object's address, so a LogLines must stay where it was made. Declare
    // it before the GameSession: it then hears the messages of loading and also those of the
    // session's shutdown.
    LogLines() {
        previous = platform::Debug::SetSink([this](platform::LogType type, const std::string& message) {
            if (type == platform::LogType::Warning) warnings.push_back(message);
            if (type == platform::LogType::Error || type == platform::LogType::Exception) errors.push_back(message);
        });
    }
    // Putting the old sink back is required, since the lambda would otherwise point at a destroyed
    // object.
    ~LogLines() { platform::Debug::SetSink(previous); }
    std::vector<std::string> warnings, errors;
    platform::Debug::Sink previous;
};

// The existence of RaceStartHandleSystem stands for a loaded level. The result is false when the
// frame limit runs out first.
bool LevelLoaded(GameSession& session) {
    return session.Host().RunUntil([] { return RaceStartHandleSystem::Get() != nullptr; }, kLoadFrames);
}

// A save a player has worked for: level 14, two cars, upgrades, coins.
PersistenceData Progress() {
    PersistenceData d;
    // One launch raises this to 7, which the mend test looks for in the saved file.
    d.gameLaunchTimes = 6;
    d.level = 14;
    d.coin = 900;
    d.diamond = 40;
    d.currentCarId = 2;
    d.unlockedCarIds = {1, 2};
    d.unlockedWheelIds = {1, 2, 3};
    d.engineLevel = 3;
    d.engineOriginLevelInCurrentLevel = 3;
    d.lastLeaveGameUtcTime = test_support::kEpoch - 3600;
    d.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
    return d;
}

// Each case damages its own copy of Progress(), in a directory asked for anew, so the values not
// named in the damage should come through unchanged.
TEST(SaveSafetyTest, AnOutOfTableSaveIsMendedKeptAsBadAndTheGamePlaysOn) {
    struct Case {
        const char* what;
        // The damage is applied before the save is written. The check runs while the mended game
        // is alive, and told is a fragment the warning must contain.
        std::function<void(PersistenceData&)> damage;
        std::function<void(const GameDataSystem&)> check;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"level 0 and negative coins and diamonds",
         [](auto& d) {
             d.level = 0;
             d.coin = -50;
             d.diamond = -2;
         },
         [](auto& g) {
             EXPECT_EQ(g.Level(), 1);
             EXPECT_EQ(g.CoinCount(), 0);
             EXPECT_EQ(g.DiamondCount(), 0);
             EXPECT_EQ(g.CurrentCarId(), 2) << "the rest of the progress stays";
         },
         "level 0 -> 1"},
        {"level 5000 and a negative engine level",
         [](auto& d) {
             d.level = 5000;
             d.engineLevel = -4;
             d.engineOriginLevelInCurrentLevel = -4;
         },
         [](auto& g) {
             // The level is brought down to the last index of the table, not to its size: with 101
             // rows, 5000 would become 100.
             EXPECT_EQ(g.Level(), static_cast<int>(Table::LevelTable::valueList.size()) - 1);
             EXPECT_EQ(g.EngineLevel(), 1);
             EXPECT_EQ(g.CoinCount(), 900);
         },
         "engineLevel -4 -> 1"},
        {"an unknown current car, wheel and part",
         [](auto& d) {
             d.currentCarId = 4242;
             // The unknown car is also put among the owned ones, so being owned is not enough to
             // keep it. Of {1, 2, 4242} the cars 1 and 2 remain, and the current car falls back to
             // 1.
             d.unlockedCarIds.insert(4242);
             d.unlockedWheelIds.insert(777);
             // Wheel 777 is both owned and fitted to car 1. Dropping it from the owned set alone
             // would leave the car on a missing wheel, so the car must return to its default one.
             d.carEquippedWheelIdMap = {{1, 777}};
             d.unlockedCarPartsIds = {{1, {999}}};
         },
         [](auto& g) {
             EXPECT_EQ(g.CurrentCarId(), 1) << "the first owned car";
             EXPECT_FALSE(g.IsCarUnlocked(4242));
             EXPECT_TRUE(g.IsCarUnlocked(2));
             EXPECT_FALSE(g.IsWheelUnlocked(777));
             EXPECT_EQ(g.GetCarEquippedWheelId(1), Table::CarTable::GetValueOrThrErr(1).DefaultWheelId);
             EXPECT_FALSE(g.IsCarPartUnlocked(1, 999));
             EXPECT_EQ(g.Level(), 14);
         },
         "currentCarId 4242 (unknown) -> 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = test_support::FreshDataDir("save-mend");
        PersistenceData save = Progress();
        c.damage(save);
        test_support::WriteSave(dir, save);
        // Taken from the disk before the game touches the file, to prove later that save.dat.bad
        // holds the very same bytes.
        const std::string original = ReadText(dir / "save.dat");
        LogLines log;
        {
            // The inner scope ends the session before the log and the files are judged, so
            // whatever it writes on closing is included.
            GameSession session(dir);
            ASSERT_TRUE(LevelLoaded(session)) << "the game is stuck on the save";
            c.check(*GameDataSystem::Get());
            session.Host().RunFrames(120);  // the race scene stands
        }
        EXPECT_THAT(log.errors, ::testing::IsEmpty());
        // Several fields may be mended at once, yet they must share one warning. Other warnings
        // are allowed here and are not counted.
        const auto mendLines = std::count_if(log.warnings.begin(), log.warnings.end(),
                                             [](auto& w) { return w.find("cannot use") != std::string::npos; });
        EXPECT_EQ(mendLines, 1) << "warned once";
        for (const auto& w : log.warnings)
            if (w.find("cannot use") != std::string::npos) {
                EXPECT_THAT(w, HasSubstr(c.told));
                EXPECT_THAT(w, HasSubstr("kept as " + (dir / "save.dat.bad").string()));
            }
        EXPECT_EQ(ReadText(dir / "save.dat.bad"), original);
        // Loading the file again shows that the game wrote a usable record over the damaged one.
        // The launch count has gone from 6 to 7.
        const auto saved = test_support::SaveFileOf(dir).Load();
        ASSERT_EQ(saved.status, SaveFile::LoadStatus::Loaded);
        EXPECT_EQ(saved.data.gameLaunchTimes, 7u) << "the mended record is the save from now on";
    }
}

// A damaged save where save.dat.bad is taken by a directory: the warning names where the save really went.
TEST(SaveSafetyTest, ADamagedSaveIsKeptUnderAnotherNameAndTheWarningSaysWhere) {
    auto dir = test_support::FreshDataDir("save-bad-dir");
    // A directory under the usual name cannot be replaced by a file, which forces the next name,
    // save.dat.bad.1.
    fs::create_directories(dir / "save.dat.bad");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the game opens it.
    std::ofstream(dir / "save.dat", std::ios::binary) << "not a save";
    LogLines log;
    {
        GameSession session(dir);
        ASSERT_TRUE(LevelLoaded(session));
    }
    // Exactly one warning of whatever kind is accepted. The assertion also guards the index below.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.warnings[0], HasSubstr("kept as " + (dir / "save.dat.bad.1").string()));
    EXPECT_EQ(ReadText(dir / "save.dat.bad.1"), "not a save");
    EXPECT_TRUE(fs::is_directory(dir / "save.dat.bad"));
}

// A float beyond its range in the file, and a clock started from a NaN epoch, once made saves with null in them,
// and the next launch then lost everything.
TEST(SaveSafetyTest, NonFiniteNumbersNeverReachTheSave) {
    auto dir = test_support::FreshDataDir("save-non-finite");
    {
        // The daily reward stamped in the future counts as collected, whatever the clock says.
        std::string text =
            "{\"gameLaunchTimes\": 3, \"level\": 9, \"coin\": 77, \"currentCarId\": 1, \"unlockedCarIds\": [1], "
            "\"lastVipRewardCollectUnixTime\": 4e9, \"aiDistanceZToPlayerAdjustValue\": 1e300}";
        // The scrambling key comes from the data directory's identifier, so the hand-made file
        // must use the same directory as the session. It is written by hand because a float cannot
        // carry 1e300, which is far above the float limit of about 3.4e38.
        const std::string id = DeviceIdentifier::ForDataDirectory(dir);
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        SaveFile::Scramble(bytes, std::vector<std::uint8_t>(id.begin(), id.end()));
        std::ofstream(dir / "save.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Both launches use the same directory, the second with a NaN clock. It therefore loads what
    // the first one saved, and a bad number written by either launch would show up here.
    for (double epoch : {test_support::kEpoch, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(epoch);
        {
            GameSession session(dir, 1, epoch);
            ASSERT_TRUE(LevelLoaded(session));
            EXPECT_EQ(GameDataSystem::Get()->AiDistanceZToPlayerAdjustValue(), 0.0f);
        }
        const auto saved = test_support::SaveFileOf(dir).Load();
        ASSERT_EQ(saved.status, SaveFile::LoadStatus::Loaded) << saved.error;
        EXPECT_EQ(saved.data.level, 9);
        EXPECT_EQ(saved.data.coin, 77);
        EXPECT_TRUE(std::isfinite(saved.data.lastLeaveGameUtcTime));
        EXPECT_TRUE(std::isfinite(saved.data.firstLaunchGameUtcTimestamp));
        // JSON has no way to write NaN or infinity, and null is what such a number turned into.
        // The loaded data is encoded again to search its text.
        const auto bytes = test_support::SaveFileOf(dir).Encode(saved.data);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("null"), std::string::npos);
    }
    // The file began at 3 launches and two sessions followed. A count of 5 shows that neither fell
    // back to a new save.
    EXPECT_EQ(test_support::ReadSave(dir).gameLaunchTimes, 5u);
}

// The save's temporary file cannot be made (as on a full disk or a read-only data directory).
TEST(SaveSafetyTest, AFailedSaveEndsAHeadlessRunWithOneLineAndLeavesTheOldSave) {
    auto dir = test_support::FreshDataDir("save-write-fails");
    auto first = test_support::RunGame("--headless --levels 1 --data-dir " + dir.string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string before = ReadText(dir / "save.dat");
    ASSERT_FALSE(before.empty());

    // A directory in the place of the temporary file makes opening it fail even for root, whom
    // read-only permissions would not stop.
    fs::create_directories(dir / "save.dat.tmp");
    auto failing = test_support::RunGame("--headless --levels 2 --data-dir " + dir.string());
    EXPECT_EQ(failing.exitCode, 1) << failing.output;
    // A single mention of the path means the failure is reported once. The word "terminate" would
    // be the C++ runtime's message about an uncaught exception.
    EXPECT_EQ(CountOf(failing.output, "save.dat.tmp"), 1) << failing.output;
    EXPECT_THAT(failing.output, HasSubstr("cannot save the progress"));
    EXPECT_THAT(failing.output, ::testing::Not(HasSubstr("terminate")));
    EXPECT_EQ(ReadText(dir / "save.dat"), before);

    // With the obstacle gone the next run saves again. The count goes from 1 to 2, where a save by
    // the failed run would have made it 3.
    fs::remove(dir / "save.dat.tmp");
    auto again = test_support::RunGame("--headless --levels 1 --data-dir " + dir.string());
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(test_support::ReadSave(dir).gameLaunchTimes, 2u) << "the failed run could save nothing";
}

TEST(SaveSafetyTest, ASecondGameOnTheSameDataDirectoryIsTurnedAway) {
    auto dir = test_support::FreshDataDir("save-two-games");
    GameProcess first("--headless --levels 50 --data-dir " + dir.string());
    // Waiting for this line makes sure the first game is up before the second starts. Fifty levels
    // keep it busy meanwhile.
    ASSERT_TRUE(first.WaitFor("procedure ProcedureLaunch")) << first.Output();

    auto second = test_support::RunGame("--headless --levels 1 --data-dir " + dir.string());
    EXPECT_EQ(second.exitCode, 2) << second.output;
    // The whole output is compared, so the refused game may print nothing besides this line. Its
    // exit code 2 differs from the 1 of a failed save.
    EXPECT_EQ(second.output, "rollout: another running game uses the data directory " + dir.string() + "\n");

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Finish(), 0) << first.Output();
    auto after = test_support::RunGame("--headless --frames 60 --data-dir " + dir.string());
    EXPECT_EQ(after.exitCode, 0) << "the lock goes with the game: " << after.output;
}

// Sent away by a quit signal, the game loses focus, saves and ends cleanly.
TEST(SaveSafetyTest, AQuitSignalSavesAndEndsTheGame) {
    // The first element spells out the pair type, and the braces after it take that type on.
    for (auto [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        auto dir = test_support::FreshDataDir(std::string("save-signal-") + name);
        GameProcess game("--headless --levels 50 --data-dir " + dir.string());
        // The space after the 1 keeps the text from matching level 10 and above.
        ASSERT_TRUE(game.WaitFor("race level=1 ")) << game.Output();
        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
        EXPECT_EQ(CountOf(game.Output(), std::string(name) + " received: saving and quitting"), 1) << game.Output();
        const auto saved = test_support::ReadSave(dir);
        // At least 2, because further races may finish before the signal takes effect.
        EXPECT_GE(saved.level, 2);
        EXPECT_GT(saved.lastLeaveGameUtcTime, saved.firstLaunchGameUtcTimestamp) << "saved on the loss of focus";
    }
}

// Killed outright right after a race, the game has already saved the level it reached.
TEST(SaveSafetyTest, AFinishedRaceSurvivesAKill) {
    auto dir = test_support::FreshDataDir("save-kill");
    GameProcess game("--headless --levels 50 --data-dir " + dir.string());
    ASSERT_TRUE(game.WaitFor("race level=1 ")) << game.Output();
    // SIGKILL cannot be caught, so no quitting code runs. The level must already be on disk when
    // the race line is printed.
    game.Signal(SIGKILL);
    // Finish reports -1 for this killed process, unlike the 0 of a game that quits on SIGTERM.
    EXPECT_EQ(game.Finish(), -1);
    EXPECT_EQ(test_support::ReadSave(dir).level, 2);
}

}  // namespace
