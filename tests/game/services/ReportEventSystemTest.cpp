/*
 * Drives the analytics report system and compares what it writes to analytics.jsonl with literal
 * names and values. The fixture sets up a fake progress source, one level row and one token row
 * before it creates the system, and the tests read the file back through the base fixture. One
 * event gives three lines, one per service, so the expected line counts are multiples of three.
 * Further tests cover refused calls, after which the file must still be empty, the event writer
 * used directly, and the number formats, which need no engine. Progress source, tables and device
 * facts are static state, so teardown puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ServicesTestSupport.h"
#include "game/core/systems/GameLogicException.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/ReportEventTokenTable.h"
#include "game/services/ads/RewardAdLocate.h"
#include "game/services/analytics/RaceCompleteStatusName.h"
#include "game/services/analytics/RaceLoseRewardTypeName.h"
#include "game/services/analytics/RaceTypeReportName.h"
#include "game/services/analytics/RaceWinningRewardTypeName.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/analytics/ReportProgress.h"
#include "game/services/analytics/ReportValueFormat.h"
#include "platform/engine/Application.h"
#include "platform/services/LocalServices.h"

using namespace game;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The getters return different numbers (engine 4, boost 5, bonus 6), so two swapped parameters
// cannot pass unnoticed. Level 7 also differs from the levels the cases pass as arguments, which
// shows which events read the player's own level. A launch count of 1 is the value for which the
// launch event is sent.
struct FakeProgress : IReportProgress {
    std::uint32_t launches = 1;
    std::uint32_t seconds = 75;
    int level = 7;
    std::uint32_t GameLaunchTimes() const override { return launches; }
    std::uint32_t TotalGameTime() const override { return seconds; }
    int Level() const override { return level; }
    int EngineLevel() const override { return 4; }
    int BoostLevel() const override { return 5; }
    int BonusLevel() const override { return 6; }
    int TotalPlayedCount() const override { return 42; }
    int TotalCoinCountInHistory() const override { return 12345; }
    int TotalDiamondCountInHistory() const override { return 678; }
};

class ReportEventSystemTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The lambda looks at progressPresent each time it runs, so a test can take the progress
        // away after the system exists. It captures this fixture and must not stay installed once
        // the fixture is gone.
        ReportProgress::SetSource([this]() -> const IReportProgress* { return progressPresent ? &progress : nullptr; });
        auto row = std::make_shared<Table::LevelTable::Value>();
        row->Id = 3;
        row->EngineLevelBaseLine = 2;
        row->BoostLevelBaseLine = 1;
        // List and dictionary are filled by hand with the same row, bypassing the table parser.
        // Level 3 is the only level known here, so a race start for level 99 has no row to read.
        // The baselines 2 and 1 come out as Required_EngineLevel and Required_GasLevel.
        Table::LevelTable::valueList = {row};
        Table::LevelTable::valueDic = {{3, row}};
        // Only the race start event has a token row. The two token columns hold different strings,
        // so the expected tk_start shows that the second column is the one used here; events with
        // no row send their own name to attribution2.
        auto token = std::make_shared<Table::ReportEventTokenTable::Value>(
            Table::ReportEventTokenTable::Value{"qox_pub_Progress_Start", "tk_start", "tk_start_ios"});
        Table::ReportEventTokenTable::valueList = {token};
        Table::ReportEventTokenTable::valueDic = {{token->Id, token}};
        system = SystemBase::Create<ReportEventSystem>();
    }
    void TearDown() override {
        // Removes the lambda that points into this fixture before the fixture is destroyed.
        ReportProgress::SetSource(nullptr);
        Table::LevelTable::valueList.clear();
        Table::LevelTable::valueDic.clear();
        Table::ReportEventTokenTable::valueList.clear();
        Table::ReportEventTokenTable::valueDic.clear();
        // The launch test overwrites both device facts. Restoring them keeps the launch case,
        // which expects 64bit and False, independent of the order in which tests run; that case
        // also needs a host with 8-byte pointers.
        ReportEventSystem::pointerSize = sizeof(void*);
        ReportEventSystem::supportsComputeShaders = false;
        ServicesFixture::TearDown();
    }

    // The four parameters that lead every event, in the order they are written. The game length is
    // counted in whole seconds but reported with two decimals, so 75 becomes "75.00". Values are
    // taken from the fake at the time of the call, so progress must not change between the report
    // and the comparison.
    Pairs Defaults() const {
        return {{"TotalLoginTimes", std::to_string(progress.launches)},
                {"TotalGameLength", std::to_string(progress.seconds) + ".00"},
                {"Version", platform::Application::Version()},
                {"DeviceID", EventWriter::DeviceUniqueIdentifier()}};
    }
    // Keeps the key order of the line, so comparing two Pairs checks the order of the parameters
    // as well as their values. A parameter written as a JSON number or boolean makes get throw,
    // which means that every value has to be a string.
    static Pairs Parameters(const nlohmann::ordered_json& line) {
        Pairs out;
        for (auto it = line["parameters"].begin(); it != line["parameters"].end(); ++it)
            out.emplace_back(it.key(), it.value().get<std::string>());
        return out;
    }

    FakeProgress progress;
    // Set to false to make the progress source return null, as if no progress record existed.
    bool progressPresent = true;
    std::shared_ptr<ReportEventSystem> system;
};

// One report call and the events it must cause, in sending order. A call may cause several events,
// and an event with empty Pairs must carry the defaults and nothing else, as IOS_AD does.
struct ReportCase {
    const char* what;
    std::function<void(ReportEventSystem&)> report;
    std::vector<std::pair<std::string, Pairs>> events;  // name and parameters after the defaults
};

// Runs all cases against one system and one growing file, so it also shows that parameters of one
// event do not leak into the next. The comparison is exact: an extra, absent or reordered
// parameter fails the case.
TEST_F(ReportEventSystemTest, EventsReachAllThreeServicesWithExactNamesAndFormats) {
    // The floats are picked to show the rounding: AI levels keep one decimal (12.34 gives 12.3,
    // 5.05 gives 5.1), while progress and length keep two (0.125 gives 0.13, 0.999 gives 1.00,
    // 31.456 gives 31.46). The boost level is reported under the key GasLevel. The parameter order
    // differs between events: race start puts CarID and AILevel last, the others put them right
    // after Level.
    const std::vector<ReportCase> cases{
        {"launch",
         [](ReportEventSystem& s) { s.ReportGameLaunch(); },
         {{"qox_pub_Progress_Res", {{"SystemArchitecture", "64bit"}, {"ComputeShaderSupport", "False"}}}}},
        {"level loading",
         [](ReportEventSystem& s) { s.ReportLevelLoadingTime(1234567890123LL, 3); },
         {{"qox_pub_Progress_LevelLoading", {{"LoadTime", "1234567890123"}, {"Level", "3"}}}}},
        {"race start: car and AI level last, one decimal",
         [](ReportEventSystem& s) { s.ReportRaceStart(3, 11, 12.34f); },
         {{"qox_pub_Progress_Start",
           {{"Level", "3"},
            {"Required_EngineLevel", "2"},
            {"Required_GasLevel", "1"},
            {"EngineLevel", "4"},
            {"GasLevel", "5"},
            {"BonusLevel", "6"},
            {"CarID", "11"},
            {"AILevel", "12.3"}}}}},
        {"race winning",
         [](ReportEventSystem& s) { s.ReportRaceWinning(3, 11, 0.0f, 0.5f, 58, 31.456f); },
         {{"qox_pub_Progress_Victory",
           {{"Level", "3"},
            {"CarID", "11"},
            {"AILevel", "0.0"},
            {"AIProgress", "0.50"},
            {"AverageLevelFPS", "58"},
            {"LevelGameLength", "31.46"},
            {"Required_EngineLevel", "2"},
            {"Required_GasLevel", "1"},
            {"EngineLevel", "4"},
            {"GasLevel", "5"},
            {"BonusLevel", "6"}}}}},
        {"restart",
         [](ReportEventSystem& s) { s.ReportRestartRace(3, 11, 5.05f, 0.125f, 0.999f, 60, 9.0f); },
         {{"qox_pub_Progress_Restart",
           {{"Level", "3"},
            {"CarID", "11"},
            {"AILevel", "5.1"},
            {"AIProgress", "0.13"},
            {"PlayerProgress", "1.00"},
            {"AverageLevelFPS", "60"},
            {"LevelGameLength", "9.00"},
            {"Required_EngineLevel", "2"},
            {"Required_GasLevel", "1"},
            {"EngineLevel", "4"},
            {"GasLevel", "5"},
            {"BonusLevel", "6"}}}}},
        {"lose",
         [](ReportEventSystem& s) { s.ReportRaceLose(3, 11, 1.0f, 0.25f, 30, 100.0f); },
         {{"qox_pub_Progress_Fail",
           {{"Level", "3"},
            {"CarID", "11"},
            {"AILevel", "1.0"},
            {"PlayerProgress", "0.25"},
            {"AverageLevelFPS", "30"},
            {"LevelGameLength", "100.00"},
            {"Required_EngineLevel", "2"},
            {"Required_GasLevel", "1"},
            {"EngineLevel", "4"},
            {"GasLevel", "5"},
            {"BonusLevel", "6"}}}}},
        {"normal win evaluation: winning type and multiplier, no lose type",
         [](ReportEventSystem& s) {
             // After the race type, level and car come AI level 2.0, AI progress 0.75, player
             // progress 1.0, 59 FPS, length 20.5 and 4 jumps. The 3 after the winning type is the
             // multiplier, sent as TurntableRwAd_Times, and 300 and 0 are the final coins and
             // diamonds. The aggregate amounts are not arguments; they come from the progress
             // source.
             s.ReportEvaluationComplete(RaceTypeReportName::NormalRace, 3, 11, 2.0f, 0.75f, 1.0f, 59, 20.5f, 4,
                                        RaceCompleteStatusName::Winning, RaceWinningRewardTypeName::LuckyWheelReward, 3,
                                        std::nullopt, 300, 0);
         },
         {{"qox_pub_Progress_Finish",
           {{"RaceType", "NormalRace"},
            {"Level", "3"},
            {"CarID", "11"},
            {"AILevel", "2.0"},
            {"AIProgress", "0.75"},
            {"PlayerProgress", "1.00"},
            {"AverageLevelFPS", "59"},
            {"LevelGameLength", "20.50"},
            {"CarJumpTimers", "4"},
            {"State", "Victory"},
            {"Required_EngineLevel", "2"},
            {"Required_GasLevel", "1"},
            {"EngineLevel", "4"},
            {"GasLevel", "5"},
            {"BonusLevel", "6"},
            {"FinalReward_Coin", "300"},
            {"FinalReward_Diamond", "0"},
            {"AggregateCoinAmount", "12345"},
            {"AggregateDiamondAmount", "678"},
            {"VictoryFinishType", "VictoryFinish_TurntableRwAd"},
            {"TurntableRwAd_Times", "3"}}}}},
        {"restart evaluation: neither reward type",
         [](ReportEventSystem& s) {
             // A multiplier of 2 is passed although both reward types are empty, and the expected
             // event has neither a finish type nor TurntableRwAd_Times: the multiplier alone sends
             // nothing. The reported words differ from the constants' names, TimeAttackRace giving
             // TimeLimitRace and Restart giving Skip.
             s.ReportEvaluationComplete(RaceTypeReportName::TimeAttackRace, 3, 11, 0.0f, 0.0f, 0.4f, 60, 3.0f, 0,
                                        RaceCompleteStatusName::Restart, std::nullopt, 2, std::nullopt, 0, 0);
         },
         {{"qox_pub_Progress_Finish",
           {{"RaceType", "TimeLimitRace"},
            {"Level", "3"},
            {"CarID", "11"},
            {"AILevel", "0.0"},
            {"AIProgress", "0.00"},
            {"PlayerProgress", "0.40"},
            {"AverageLevelFPS", "60"},
            {"LevelGameLength", "3.00"},
            {"CarJumpTimers", "0"},
            {"State", "Skip"},
            {"Required_EngineLevel", "2"},
            {"Required_GasLevel", "1"},
            {"EngineLevel", "4"},
            {"GasLevel", "5"},
            {"BonusLevel", "6"},
            {"FinalReward_Coin", "0"},
            {"FinalReward_Diamond", "0"},
            {"AggregateCoinAmount", "12345"},
            {"AggregateDiamondAmount", "678"}}}}},
        {"interstitial play, then the defaults-only event",
         [](ReportEventSystem& s) { s.ReportInterstitialAdPlay(5); },
         {{"qox_pub_ad_Inter", {{"Level", "5"}}}, {"IOS_AD", {}}}},
        {"reward close",
         [](ReportEventSystem& s) { s.ReportRewardAdClose(RewardAdLocate::LoseLuckyWheelReward, 5, 2); },
         {{"qox_pub_ad_reward", {{"RwType", "FailFinish_TurntableRwAd"}, {"Level", "5"}, {"TurntableRwAd_Times", "2"}}},
          {"IOS_AD", {}}}},
        {"car unlocked",
         [](ReportEventSystem& s) { s.ReportCarUnlocked(2, 8, 9); },
         {{"qox_pub_Progress_CarBuy", {{"CarID", "2"}, {"Level", "8"}, {"AggregateLevelFinishTimes", "9"}}}}},
        {"part unlocked",
         [](ReportEventSystem& s) { s.ReportCarPartUnlocked(3, 8, 9); },
         {{"qox_pub_Progress_PartsUnlock", {{"PartsID", "3"}, {"Level", "8"}, {"AggregateLevelFinishTimes", "9"}}}}},
        {"wheel unlocked",
         [](ReportEventSystem& s) { s.ReportWheelUnlocked(-1, 8, 0); },
         {{"qox_pub_Progress_TyreUnlock", {{"TyreID", "-1"}, {"Level", "8"}, {"AggregateLevelFinishTimes", "0"}}}}},
        {"garage click reads the player's level and played count",
         [](ReportEventSystem& s) { s.ReportClickGarageEntranceButton(); },
         {{"qox_pub_Progress_GarageClick", {{"Level", "7"}, {"AggregateLevelFinishTimes", "42"}}}}},
        {"vip daily reward: general format interval",
         [](ReportEventSystem& s) { s.ReportGetVipDailyReward(86400.0, 2, -1); },
         {{"qox_pub_iap_getre", {{"Level", "7"}, {"times", "2"}, {"Interval_time", "86400"}, {"car_numbers", "-1"}}}}},
        {"login loading",
         [](ReportEventSystem& s) { s.ReportLoginLoadingTime(0); },
         {{"qox_pub_Progress_StartLoading", {{"LoadTime", "0"}}}}},
    };
    // Number of lines left by the earlier cases, which is also the index of the current case's
    // first line. The launch case leaves 3, so level loading must bring the file to 6 and its own
    // lines start at index 3.
    std::size_t lineCount = 0;
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.report(*system);
        auto lines = AnalyticsLines();
        // An assertion that stops the test, because the loop below indexes lines by this count and
        // would run past the end if an event were absent.
        ASSERT_EQ(lines.size(), lineCount + 3 * c.events.size());
        for (std::size_t e = 0; e < c.events.size(); ++e) {
            Pairs expected = Defaults();
            expected.insert(expected.end(), c.events[e].second.begin(), c.events[e].second.end());
            const std::string& name = c.events[e].first;
            const std::string token = name == "qox_pub_Progress_Start" ? "tk_start" : name;  // no row: the name
            // The order in which the three services write one event; the position in this list is
            // the offset within the group of three. Only attribution2 gets the token instead of
            // the event name.
            const std::vector<std::pair<std::string, std::string>> services{
                {"attribution", name}, {"social", name}, {"attribution2", token}};
            for (std::size_t s = 0; s < 3; ++s) {
                // Events follow each other in groups of three. For the second event of a case (e =
                // 1) the attribution2 line (s = 2) is at lineCount + 5.
                const auto& line = lines[lineCount + 3 * e + s];
                EXPECT_EQ(line["service"], services[s].first);
                EXPECT_EQ(line["event"], services[s].second);
                EXPECT_EQ(Parameters(line), expected) << line.dump();
            }
        }
        // Stops here on an empty list, since calling back() on it would be undefined. The writer's
        // own record of sent events must end with the same event as the file.
        ASSERT_FALSE(system->Writer().SentEvents().empty());
        EXPECT_EQ(system->Writer().SentEvents().back().name, c.events.back().first);
        lineCount = lines.size();
    }
}

// Both halves use the same system, so the launch count and the device facts are shown to be read
// when the report is made, not when the system is created. A count of 2 writes nothing, and a
// pointer size of 4 is reported as 32bit.
TEST_F(ReportEventSystemTest, LaunchIsReportedOnlyOnTheFirstLaunchWithTheDeviceFacts) {
    progress.launches = 2;
    system->ReportGameLaunch();
    EXPECT_TRUE(AnalyticsLines().empty());
    progress.launches = 1;
    ReportEventSystem::pointerSize = 4;
    ReportEventSystem::supportsComputeShaders = true;
    system->ReportGameLaunch();
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["parameters"]["SystemArchitecture"], "32bit");
    EXPECT_EQ(lines[0]["parameters"]["ComputeShaderSupport"], "True");
}

// Each call here must fail before anything is written. The single check of the file at the end
// covers them all, so a partly sent event from any of them would show there.
TEST_F(ReportEventSystemTest, GuardsSendNothing) {
    // NoReward and NoThanksReward still count as given types: what matters is that both optionals
    // hold a value, not what the value says.
    EXPECT_THROW(system->ReportEvaluationComplete(RaceTypeReportName::NormalRace, 3, 1, 0, 0, 0, 0, 0, 0,
                                                  RaceCompleteStatusName::Lose, RaceWinningRewardTypeName::NoReward, 0,
                                                  RaceLoseRewardTypeName::NoThanksReward, 0, 0),
                 std::runtime_error);
    try {
        // Made-up type names show that the message repeats both of them as they were passed.
        system->ReportEvaluationComplete("x", 3, 1, 0, 0, 0, 0, 0, 0, "y", std::string("W"), 0, std::string("L"), 0, 0);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "结算完成打点,winning type W, lose type L,不能同时有值");
    }
    // A level missing from the table.
    EXPECT_THROW(system->ReportRaceStart(99, 1, 0.0f), std::runtime_error);
    // The system already exists at this point, so the error has to come from the report call
    // itself. Without progress the default parameters cannot be filled in.
    progressPresent = false;
    try {
        system->ReportLoginLoadingTime(5);
        ADD_FAILURE() << "no error without progress";
    } catch (const GameLogicException& e) {
        EXPECT_STREQ(e.what(), "ReportEventSystem 需要 GameDataSystem");
    }
    EXPECT_TRUE(AnalyticsLines().empty());
}

// With no injected source, progress is looked up through GameDataSystem. This fixture creates
// none, so the result is null and a report throws instead of sending made-up values.
TEST_F(ReportEventSystemTest, WithoutATestSourceProgressComesFromGameDataSystem) {
    ReportProgress::SetSource(nullptr);
    // A precondition: with a GameDataSystem left registered, the null check on the next line would
    // not test the fallback.
    ASSERT_EQ(GameDataSystem::Get(), nullptr);
    EXPECT_EQ(ReportProgress::Current(), nullptr);
    EXPECT_THROW(system->ReportClickGarageEntranceButton(), GameLogicException);
    EXPECT_TRUE(AnalyticsLines().empty());
}

// Uses a writer of its own, apart from the report system. The final count of three lines proves
// two things together: the one named event was sent, and the two flushes without a name wrote
// nothing.
TEST_F(ReportEventSystemTest, WriterRefusesAnEventWithoutNameAndAKeyTwice) {
    EventWriter writer;
    try {
        writer.FlushEvent();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "无法发送事件,没有设置事件名称");
    }
    writer.StartWrite("e");
    writer.AddParameter("Level", "1");
    // The refused duplicate does not end the event. It stays open with its first value, and the
    // flush that follows still sends it.
    EXPECT_THROW(writer.AddParameter("Level", "2"), std::invalid_argument);
    writer.FlushEvent();
    EXPECT_THROW(writer.FlushEvent(), std::runtime_error);  // the name is cleared by a flush
    EXPECT_EQ(AnalyticsLines().size(), 3u);
}

// Covers the text forms that the event parameters are built from. They must not depend on the
// locale, so the decimal separator is a point and no thousands are grouped.
TEST(ReportValueFormatTest, InvariantNumberFormats) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Halves round away from zero: 0.125 gives 0.13 and -1.25 gives -1.3. A negative number that
    // rounds to zero loses its sign, so -0.04 gives 0.0. The value 9.995 is stored slightly below
    // that decimal as a double, yet it must give 10.00, so rounding has to work on the shortest
    // decimal text and not on the binary value.
    for (const Case c : {Case{75.0, 2, "75.00"}, Case{0.5, 2, "0.50"}, Case{12.34, 1, "12.3"}, Case{0.125, 2, "0.13"},
                         Case{9.995, 2, "10.00"}, Case{0.0, 1, "0.0"}, Case{-0.04, 1, "0.0"}, Case{-1.25, 1, "-1.3"},
                         Case{123456789.0, 2, "123456789.00"}}) {
        EXPECT_EQ(ReportValueFormat::Fixed(c.value, c.decimals), c.expected) << c.value;
    }
    // Floats round on their own shortest decimal, not on the wider double they convert to.
    EXPECT_EQ(ReportValueFormat::Fixed(12.35f, 1), "12.4");
    EXPECT_EQ(ReportValueFormat::Fixed(0.125f, 2), "0.13");
    // The general form writes no trailing zeros and no needless decimals, as the VIP reward
    // interval needs: 86400.0 gives 86400. One million is still written out, while 1e20 switches
    // to an exponent with a capital E and a plus sign.
    for (const auto& [value, expected] : std::vector<std::pair<double, std::string>>{
             {0.0, "0"}, {86400.0, "86400"}, {0.5, "0.5"}, {1e6, "1000000"}, {123.456, "123.456"}, {1e20, "1E+20"}})
        EXPECT_EQ(ReportValueFormat::General(value), expected);
    EXPECT_EQ(ReportValueFormat::Bool(true), "True");
    EXPECT_EQ(ReportValueFormat::Bool(false), "False");
    // The largest 32-bit unsigned value; a detour through a signed int would turn it into a
    // negative number.
    EXPECT_EQ(ReportValueFormat::UInt(4294967295u), "4294967295");
}

}  // namespace
