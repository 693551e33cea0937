#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/data/DeviceIdentifier.h"
#include "game/data/PersistenceDataJson.h"
#include "game/data/SaveFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Key(const std::string& text) {
    return {text.begin(), text.end()};
}

Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rollout-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

PersistenceData SampleRecord() {
    PersistenceData d;
    d.dataVersion = 4;
    d.totalGameTime = 75;
    d.gameLaunchTimes = 3;
    d.firstLaunchGameUtcTimestamp = 1735200000;
    d.lastLeaveGameUtcTime = 1735203600;
    d.level = 12;
    d.coin = 480;
    d.currentCarId = 2;
    d.unlockedCarIds = {1, 2};
    d.aiDistanceZToPlayerAdjustValue = -0.1f;
    d.unlockedCarPartsIds = {{2, {4, 3}}};
    d.carEquippedWheelIdMap = {{1, 5}};
    d.unlockedWheelIds = {1, 2, 5};
    return d;
}

TEST_F(SaveFileTest, WritesIndentedJsonInFieldOrderWithoutByteOrderMark) {
    SaveFile plain(dir, {}, false);
    plain.Save(SampleRecord());
    const Bytes bytes = ReadBytes(plain.Path());
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_GE(text.size(), 3u);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.rfind("{\n  \"dataVersion\": 4,\n  \"totalGameTime\": 75,\n  \"gameLaunchTimes\": 3,\n", 0), 0u);
    EXPECT_EQ(text.back(), '}');
    EXPECT_THAT(text, ::testing::HasSubstr("\"aiDistanceZToPlayerAdjustValue\": -0.1,\n"));
    EXPECT_THAT(text,
                ::testing::HasSubstr("\"unlockedCarPartsIds\": {\n    \"2\": [\n      3,\n      4\n    ]\n  },\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\"carEquippedWheelIdMap\": {\n    \"1\": 5\n  },\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\"firstLaunchGameUtcTimestamp\": 1735200000.0,\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\"triedCarIds\": [],\n"));

    const auto json = nlohmann::ordered_json::parse(text);
    const std::vector<std::string> order = {"dataVersion",
                                            "totalGameTime",
                                            "gameLaunchTimes",
                                            "firstLaunchGameUtcTimestamp",
                                            "lastLeaveGameUtcTime",
                                            "level",
                                            "coin",
                                            "diamond",
                                            "totalCoinCountInHistory",
                                            "totalDiamondCountInHistory",
                                            "currentCarId",
                                            "unlockedCarIds",
                                            "unlockedCarIdsThroughVipReward",
                                            "aiDistanceZToPlayerAdjustValue",
                                            "qualityLevel",
                                            "isAppRateFormShowed",
                                            "isAudioEnabled",
                                            "totalPlayedCount",
                                            "unlockCarGuideComplete",
                                            "engineLevel",
                                            "boostLevel",
                                            "bonusLevel",
                                            "engineOriginLevelInCurrentLevel",
                                            "engineUpgradeCountInCurrentLevel",
                                            "unlockedCarPartsIds",
                                            "carEquippedWheelIdMap",
                                            "unlockedWheelIds",
                                            "triedCarIds",
                                            "lastVipRewardCollectUnixTime",
                                            "vipRewardCollectCount"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, order);
    EXPECT_EQ(plain.Load().data, SampleRecord());
}

// The save is written without building a JSON document; its bytes must be the document's, number formats included.
TEST_F(SaveFileTest, DirectWriterMatchesTheJsonDocumentByteForByte) {
    std::vector<PersistenceData> records = {PersistenceData{}, SampleRecord()};
    const double doubles[] = {0.0, -0.0, 0.1, -1.5, 1e-5, 1.0e-4, 123456789012345.0, 1e15, 1e16, 1e21, 1e300,
                              5e-324, 1735203600.25, std::numeric_limits<double>::max()};
    const float floats[] = {0.0f, -0.1f, 3.4028235e38f, 1e-30f, 7.0f, 0.3f};
    for (std::size_t i = 0; i < std::size(doubles); ++i) {
        PersistenceData d = SampleRecord();
        d.firstLaunchGameUtcTimestamp = doubles[i];
        d.lastLeaveGameUtcTime = -doubles[i];
        d.lastVipRewardCollectUnixTime = doubles[std::size(doubles) - 1 - i];
        d.aiDistanceZToPlayerAdjustValue = floats[i % std::size(floats)];
        d.totalGameTime = std::numeric_limits<std::uint32_t>::max();
        d.coin = std::numeric_limits<int>::min();
        d.isAudioEnabled = i % 2 == 0;
        d.unlockedCarPartsIds = {{-3, {}}, {1, {7}}, {12, {1, 2, 3}}};
        d.carEquippedWheelIdMap = {{-1, 0}, {100000, -7}};
        d.triedCarIds = {1, 2, 3};
        records.push_back(d);
    }
    PersistenceData nonFinite = SampleRecord();
    nonFinite.lastLeaveGameUtcTime = std::numeric_limits<double>::quiet_NaN();
    nonFinite.aiDistanceZToPlayerAdjustValue = -std::numeric_limits<float>::infinity();
    records.push_back(nonFinite);

    Bytes reused;
    for (const auto& record : records) {
        const std::string expected = PersistenceDataJson::ToJson(record).dump(2);
        PersistenceDataJson::WriteText(record, reused);
        EXPECT_EQ(std::string(reused.begin(), reused.end()), expected);
    }
    SaveFile scrambled(dir, Key("k3y"));
    scrambled.Save(SampleRecord());
    scrambled.Save(records.back());
    Bytes expected;
    const std::string text = PersistenceDataJson::ToJson(records.back()).dump(2);
    expected.assign(text.begin(), text.end());
    SaveFile::Scramble(expected, Key("k3y"));
    EXPECT_EQ(ReadBytes(scrambled.Path()), expected);
}

TEST_F(SaveFileTest, ScramblesEveryByteWithTheKeyCyclically) {
    SaveFile plain(dir, {}, false);
    SaveFile scrambled(dir, Key("ab"), true);
    const Bytes text = plain.Encode(SampleRecord());
    const Bytes bytes = scrambled.Encode(SampleRecord());
    ASSERT_EQ(bytes.size(), text.size());
    // "{\n  \"d" XOR "ababab"
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0x1A, 0x68, 0x41, 0x42, 0x43, 0x06}));
    for (std::size_t i = 0; i < text.size(); ++i)
        ASSERT_EQ(bytes[i], text[i] ^ (i % 2 == 0 ? 'a' : 'b')) << i;

    scrambled.Save(SampleRecord());
    EXPECT_EQ(ReadBytes(scrambled.Path()), bytes);
    const auto loaded = scrambled.Load();
    EXPECT_EQ(loaded.status, SaveFile::LoadStatus::Loaded);
    EXPECT_EQ(loaded.data, SampleRecord());
}

TEST_F(SaveFileTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    SaveFile plain(dir, {}, false);
    WriteBytes(plain.Path(), R"({"dataVersion": 3, "level": 9, "coin": 20, "futureMember": [1, 2]})");
    const auto loaded = plain.Load();
    ASSERT_EQ(loaded.status, SaveFile::LoadStatus::Loaded);
    EXPECT_EQ(loaded.data.dataVersion, 3);
    EXPECT_EQ(loaded.data.level, 9);
    EXPECT_EQ(loaded.data.coin, 20);
    EXPECT_EQ(loaded.data.diamond, 300);
    EXPECT_TRUE(loaded.data.isAudioEnabled);
    EXPECT_EQ(loaded.data.lastLeaveGameUtcTime, -1);
}

TEST_F(SaveFileTest, AFileThatDoesNotLoadIsKeptAsBadAndAFreshRecordStarts) {
    SaveFile file(dir, Key("device-key"), true);
    const Bytes otherDevice = SaveFile(dir, Key("other-device"), true).Encode(SampleRecord());
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"scrambled with another key", std::string(otherDevice.begin(), otherDevice.end())},
        {"truncated",
         [&] {
             Bytes b = file.Encode(SampleRecord());
             return std::string(b.begin(), b.begin() + static_cast<long>(b.size() / 2));
         }()},
        {"empty", ""},
        {"plain text on a device", "{\"level\": 5}"},
        {"a member of the wrong type",
         [&] {
             SaveFile plain(dir, {}, false);
             Bytes b = plain.Encode(SampleRecord());
             std::string text(b.begin(), b.end());
             text.replace(text.find("\"coin\": 480"), 11, "\"coin\": \"many\"");
             Bytes out(text.begin(), text.end());
             SaveFile::Scramble(out, Key("device-key"));
             return std::string(out.begin(), out.end());
         }()},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        WriteBytes(file.BadPath(), "an older bad save");
        WriteBytes(file.Path(), content);
        const auto loaded = file.Load();
        EXPECT_EQ(loaded.status, SaveFile::LoadStatus::Unreadable);
        EXPECT_EQ(loaded.data, PersistenceData{});
        EXPECT_FALSE(fs::exists(file.Path()));
        const Bytes kept = ReadBytes(file.BadPath());
        EXPECT_EQ(std::string(kept.begin(), kept.end()), content);
    }
    EXPECT_EQ(SaveFile(dir, Key("device-key"), true).Load().status, SaveFile::LoadStatus::Missing);
}

TEST_F(SaveFileTest, NonFiniteNumbersAreNeverWrittenAndNullReadsAsTheDefault) {
    SaveFile plain(dir, {}, false);
    PersistenceData data = SampleRecord();
    data.aiDistanceZToPlayerAdjustValue = std::numeric_limits<float>::quiet_NaN();
    data.firstLaunchGameUtcTimestamp = std::numeric_limits<double>::infinity();
    data.lastVipRewardCollectUnixTime = -std::numeric_limits<double>::infinity();
    plain.Save(data);
    const Bytes bytes = ReadBytes(plain.Path());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("null"), std::string::npos);
    const auto loaded = plain.Load();
    ASSERT_EQ(loaded.status, SaveFile::LoadStatus::Loaded) << loaded.error;
    EXPECT_EQ(loaded.data.aiDistanceZToPlayerAdjustValue, 0.0f);
    EXPECT_EQ(loaded.data.firstLaunchGameUtcTimestamp, 0.0);
    EXPECT_EQ(loaded.data.lastVipRewardCollectUnixTime, 0.0);
    EXPECT_EQ(loaded.data.coin, 480);

    // What an older build wrote for them; and a float beyond its range reads as an infinity for the check to mend.
    WriteBytes(plain.Path(), R"({"level": 7, "aiDistanceZToPlayerAdjustValue": null, "lastLeaveGameUtcTime": null,
                                "coin": null, "unlockedCarIds": null})");
    const auto old = plain.Load();
    ASSERT_EQ(old.status, SaveFile::LoadStatus::Loaded) << old.error;
    EXPECT_EQ(old.data.level, 7);
    EXPECT_EQ(old.data.aiDistanceZToPlayerAdjustValue, 0.0f);
    EXPECT_EQ(old.data.lastLeaveGameUtcTime, -1.0);
    EXPECT_EQ(old.data.coin, 0);
    WriteBytes(plain.Path(), R"({"aiDistanceZToPlayerAdjustValue": -1e300})");
    EXPECT_EQ(plain.Load().data.aiDistanceZToPlayerAdjustValue, -std::numeric_limits<float>::infinity());
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptUnderAnotherNameWhereSaveDatBadIsADirectory) {
    SaveFile file(dir, Key("device-key"), true);
    fs::create_directories(file.BadPath() / "inside");
    WriteBytes(file.Path(), "damaged");
    const auto loaded = file.Load();
    ASSERT_EQ(loaded.status, SaveFile::LoadStatus::Unreadable);
    ASSERT_TRUE(loaded.kept) << loaded.kept.error;
    EXPECT_EQ(loaded.kept.path, fs::path(file.BadPath().string() + ".1"));
    const Bytes kept = ReadBytes(loaded.kept.path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "damaged");
    EXPECT_FALSE(fs::exists(file.Path()));
    EXPECT_TRUE(fs::exists(file.BadPath() / "inside")) << "the directory is left alone";

    // Copied aside (the save stays in use), past every name that is taken.
    fs::remove(loaded.kept.path);
    fs::create_directories(loaded.kept.path);
    file.Save(SampleRecord());
    const auto copy = file.KeepAside(true);
    ASSERT_TRUE(copy) << copy.error;
    EXPECT_EQ(copy.path, fs::path(file.BadPath().string() + ".2"));
    EXPECT_EQ(ReadBytes(copy.path), ReadBytes(file.Path()));

    // Where no name is left, it says so and leaves the save where it is.
    for (int n = 2; n < 10; ++n) {
        const fs::path name = file.BadPath().string() + "." + std::to_string(n);
        fs::remove(name);
        fs::create_directories(name);
    }
    const auto none = file.KeepAside(false);
    EXPECT_FALSE(none);
    EXPECT_THAT(none.error, ::testing::HasSubstr("save.dat.bad"));
    EXPECT_TRUE(fs::exists(file.Path()));
}

TEST_F(SaveFileTest, FailedWriteLeavesTheOldFile) {
    SaveFile file(dir, Key("k"), true);
    file.Save(SampleRecord());
    const Bytes before = ReadBytes(file.Path());
    fs::create_directory(dir / "save.dat.tmp");  // the temporary file cannot be created
    PersistenceData changed = SampleRecord();
    changed.coin = 1;
    EXPECT_THROW(file.Save(changed), std::system_error);
    EXPECT_EQ(ReadBytes(file.Path()), before);
}

// A child process saves records with growing coin counts as fast as it can and is killed at a random moment; the
// file must then load to the record saved last before the kill or to the one being saved (the old or the new).
TEST_F(SaveFileTest, KilledInTheMiddleOfSavesAlwaysLeavesAWholeRecord) {
    std::mt19937 rng(12345);
    int lastSeen = -1;
    int roundsWithNewRecords = 0;
    for (int round = 0; round < 40; ++round) {
        // The child says when its first save is written, so a slow (sanitized, loaded) machine still kills it in
        // the middle of later saves rather than before any.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveFile file(dir, Key("kill-test"), true);
            PersistenceData data = SampleRecord();
            for (int i = 0;; ++i) {
                data.coin = round * 1000000 + i;
                data.unlockedWheelIds.insert(i % 200);  // files of varying length
                file.Save(data);
                if (i == 0) {
                    const char one = 1;
                    (void)!::write(ready[1], &one, 1);
                }
            }
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<int>(200, 20000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SaveFile file(dir, Key("kill-test"), true);
        if (!fs::exists(file.Path())) {
            ASSERT_EQ(lastSeen, -1) << "a save vanished";
            continue;
        }
        const auto loaded = file.Load();
        ASSERT_EQ(loaded.status, SaveFile::LoadStatus::Loaded) << "round " << round << ": " << loaded.error;
        EXPECT_EQ(loaded.data.level, 12);
        const int coin = loaded.data.coin;
        EXPECT_TRUE(coin == lastSeen || coin / 1000000 == round) << "round " << round << " left coin " << coin;
        if (coin != lastSeen) ++roundsWithNewRecords;
        lastSeen = coin;
    }
    EXPECT_GT(roundsWithNewRecords, 20) << "most rounds should get saves written before the kill";
}

TEST_F(SaveFileTest, DeviceIdentifierIsDerivedOrCreatedOnce) {
    WriteBytes(dir / "machine-id", "0123456789abcdef0123456789abcdef\n");
    const std::string derived = DeviceIdentifier::ForDataDirectory(dir / "data", dir / "machine-id");
    EXPECT_EQ(derived, DeviceIdentifier::Sha256Hex("0123456789abcdef0123456789abcdefrollout"));
    EXPECT_EQ(derived.size(), 64u);
    EXPECT_EQ(derived.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "data" / "device-id"));
    EXPECT_EQ(DeviceIdentifier::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    WriteBytes(dir / "empty-id", "\n");
    const std::string created = DeviceIdentifier::ForDataDirectory(dir / "data", dir / "empty-id");
    EXPECT_EQ(created.size(), 64u);
    EXPECT_TRUE(fs::exists(dir / "data" / "device-id"));
    EXPECT_EQ(DeviceIdentifier::ForDataDirectory(dir / "data", dir / "no-such-file"), created);
    EXPECT_NE(DeviceIdentifier::ForDataDirectory(dir / "other", dir / "no-such-file"), created);
}

}  // namespace
}  // namespace game
