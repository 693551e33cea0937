/*
 * Runs the player's progress system inside a small framework, with its own data directory and a
 * controlled clock. The tests change progress through the system, then look at its getters, at the
 * events the framework delivers a frame later, and at the save file read back through a second
 * SaveFile with the same device key. Stopping and starting the system stands for a restart of the
 * game. Car and level tables and the AI setting must be in place before the system is created,
 * which the fixture sees to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/events/OnAudioStatusChangedEventArgs.h"
#include "game/core/events/OnCarUnlockedEventArgs.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/core/events/OnGameFocusChangedEventArgs.h"
#include "game/core/events/OnPlayerPropertyUpgradedEventArgs.h"
#include "game/core/systems/SystemBase.h"
#include "game/data/DeviceIdentifier.h"
#include "game/data/GameDataSystem.h"
#include "game/data/SaveFile.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/runtime/Engine.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Table::CarTable;
using Table::LevelTable;

// Unix time in seconds at which the test engine starts. It is a whole number, so time stamps can
// be compared with it exactly.
constexpr double kEpoch = 1.7e9;

// Records the progress events as the framework delivers them.
struct RecordedEvents {
    std::vector<std::string> log;
    // Subscribes or unsubscribes through one list of ids, so the two can't drift apart. The
    // handlers are bound to this object, which must therefore stay at its address until it has
    // been called again with false.
    void Subscribe(platform::EventComponent& events, bool on) {
        auto change = [&](int id, platform::EventHandler handler) {
            on ? events.Subscribe(id, handler) : events.Unsubscribe(id, handler);
        };
        change(OnCoinCountChangedEventArgs::UniqueId(), platform::EventHandler::Bind<&RecordedEvents::On>(this));
        change(OnDiamondCountChangedEventArgs::UniqueId(), platform::EventHandler::Bind<&RecordedEvents::On>(this));
        change(OnCarUnlockedEventArgs::UniqueId(), platform::EventHandler::Bind<&RecordedEvents::On>(this));
        change(OnAudioStatusChangedEventArgs::UniqueId(), platform::EventHandler::Bind<&RecordedEvents::On>(this));
        change(OnPlayerPropertyUpgradedEventArgs::UniqueId(), platform::EventHandler::Bind<&RecordedEvents::On>(this));
        change(OnGameFocusChangedEventArgs::UniqueId(), platform::EventHandler::Bind<&RecordedEvents::On>(this));
    }
    // From gives null for an event of another type, so one handler can serve all ids and an event
    // adds one line to the log. The lines keep the order of delivery.
    void On(void*, const platform::GameEventArgs& e) {
        if (const auto* c = OnCoinCountChangedEventArgs::From(e)) log.push_back("coin " + std::to_string(c->Count()));
        if (const auto* d = OnDiamondCountChangedEventArgs::From(e))
            log.push_back("diamond " + std::to_string(d->Count()));
        if (const auto* u = OnCarUnlockedEventArgs::From(e)) log.push_back("car " + std::to_string(u->CarId()));
        if (const auto* a = OnAudioStatusChangedEventArgs::From(e))
            log.push_back(a->IsEnable() ? "audio on" : "audio off");
        if (const auto* p = OnPlayerPropertyUpgradedEventArgs::From(e)) {
            log.push_back("upgrade " + std::to_string(static_cast<int>(p->PropertyType())) + " " +
                          std::to_string(p->Level()));
        }
        if (const auto* f = OnGameFocusChangedEventArgs::From(e)) log.push_back(f->IsFocus() ? "focus" : "no focus");
    }
};

// Replaces the level table by one with ids 1 to rows. Only the number of rows matters to the
// tests, as it decides where the level count wraps.
void SetLevelRows(int rows) {
    std::vector<LevelTable::Value> levels(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        levels[static_cast<std::size_t>(i)].Id = i + 1;
    LevelTable::Parse(Table::EncodeTable<LevelTable>(levels));
}

// Returns the message of the exception that fn throws. If it throws nothing the fixed text comes
// back, so a missing exception shows up as a plain text mismatch.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no exception)";
}

// Builds the surroundings the system needs and offers helpers to start it, stop it and look at its
// file. The system itself is created by the tests, because some of them must put a save file in
// place first.
class GameDataSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs out of each other's files. The path is also
        // what the device key is derived from, so DeviceFile has to use this same directory.
        dir = fs::temp_directory_path() / ("rollout-gamedata-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        platform::Application::SetPersistentDataPath(dir.string());
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{true, kEpoch});
        platform::GameObject* root = platform::GameObject::Create("GameFramework");
        root->AddComponent<platform::GameEntry>();
        root->AddComponent<platform::EventComponent>();
        platform::GameObject::Create("Framework")->AddComponent<Framework>();
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        engine->RunFrame();  // the framework takes its components
        // A failure here skips the test body but not TearDown, which is why TearDown checks the
        // event component before it uses it.
        ASSERT_NE(Framework::EventComponent(), nullptr);
        events.Subscribe(*Framework::EventComponent(), true);

        // Car 5 comes first in the table and is the one a new player owns. The two cars have
        // different default wheels, so a test can tell whose wheel it got.
        CarTable::Value starter, second;
        starter.Id = 5;
        starter.DefaultWheelId = 11;
        second.Id = 6;
        second.DefaultWheelId = 12;
        CarTable::Parse(Table::EncodeTable<CarTable>({starter, second}));
        SetLevelRows(120);
        auto ai = std::make_shared<Setting::AiSetting>();
        ai->Deserialize(nlohmann::json::object(), "Setting/AiSetting.asset");
        // The settings are found by their place in this list. Only place 4, the AI setting read
        // from an empty object, is filled; the others stay null.
        std::vector<std::shared_ptr<platform::ScriptableObject>> settings(14);
        settings[4] = ai;
        Utility::SettingUtility::Store(settings);
    }
    void TearDown() override {
        // Unsubscribing needs the live event component, so it comes before the engine is
        // destroyed. The directory goes last, so that anything written during shutdown is removed
        // with it.
        if (Framework::EventComponent()) events.Subscribe(*Framework::EventComponent(), false);
        Utility::SettingUtility::ClearForTests();
        engine.reset();
        fs::remove_all(dir);
    }

    std::shared_ptr<GameDataSystem> Start() { return SystemBase::Create<GameDataSystem>(); }
    // Disables the system (which saves) and lets the registry drop it, as a restart would.
    void Stop(const std::shared_ptr<GameDataSystem>& system) {
        // The caller's pointer still holds the old object afterwards, but the registry has let go
        // of it once the frame has run, and Start can create a new one.
        system->RemoveSelf();
        engine->RunFrame();
    }
    // The events fired so far, once the framework has delivered them.
    const std::vector<std::string>& Delivered() {
        // Events wait in the framework until a frame runs. The log is never cleared, so the result
        // holds everything since the start of the test.
        engine->RunFrame();
        return events.log;
    }
    // Uses the key that belongs to this data directory, so it can read what the system wrote and
    // can also prepare a file that the system accepts as its own.
    SaveFile DeviceFile() const {
        const std::string id = DeviceIdentifier::ForDataDirectory(dir);
        return SaveFile(dir, std::vector<std::uint8_t>(id.begin(), id.end()), true);
    }

    fs::path dir;
    std::unique_ptr<platform::Engine> engine;
    RecordedEvents events;
};

TEST_F(GameDataSystemTest, FirstLaunchStartsFromTheDefaults) {
    auto data = Start();
    EXPECT_EQ(GameDataSystem::Get(), data.get());
    EXPECT_EQ(data->Level(), 1);
    EXPECT_EQ(data->CoinCount(), 0);
    EXPECT_EQ(data->DiamondCount(), 300);
    EXPECT_EQ(data->EngineLevel(), 1);
    EXPECT_EQ(data->BoostLevel(), 1);
    EXPECT_EQ(data->BonusLevel(), 1);
    EXPECT_TRUE(data->IsAudioEnabled());
    EXPECT_EQ(data->CurrentCarId(), 5);
    EXPECT_EQ(data->AllUnlockedCar(), (std::vector<int>{5}));
    EXPECT_TRUE(data->IsWheelUnlocked(11));
    // The default wheels of both cars are unlocked from the start, although only car 5 is owned.
    EXPECT_TRUE(data->IsWheelUnlocked(12));
    EXPECT_EQ(data->GameLaunchTimes(), 1u);
    EXPECT_EQ(data->FirstLaunchGameUtcTimestamp(), kEpoch);
    EXPECT_EQ(data->LastLeaveGameUtcTime(), kEpoch);
    // A new record carries -1 until it has been through a save; after a save and a restart the
    // version reads 4.
    EXPECT_EQ(data->Data().dataVersion, -1);
    EXPECT_FALSE(fs::exists(dir / "save.dat")) << "nothing is written before a save trigger";
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(GameDataSystemTest, ProgressSurvivesARestart) {
    auto data = Start();
    data->IncreaseCoin(120);
    data->UnlockCar(6, false);
    data->SetCurrentCarId(6);
    Stop(data);
    ASSERT_TRUE(fs::exists(dir / "save.dat"));

    auto again = Start();
    EXPECT_EQ(again->CoinCount(), 120);
    EXPECT_EQ(again->CurrentCarId(), 6);
    EXPECT_EQ(again->GameLaunchTimes(), 2u);
    EXPECT_EQ(again->FirstLaunchGameUtcTimestamp(), kEpoch);
    EXPECT_EQ(again->Data().dataVersion, 4);
}

TEST_F(GameDataSystemTest, VersionThreeSaveLoadsUnchangedAsVersionFour) {
    PersistenceData old;
    old.dataVersion = 3;
    old.gameLaunchTimes = 7;
    old.level = 33;
    old.diamond = 12;
    old.currentCarId = 5;
    old.unlockedCarIds = {5};
    old.lastLeaveGameUtcTime = 1600000000;
    DeviceFile().Save(old);

    // The launch only adds to the old record: the version becomes 4, the launch count goes from 7
    // to 8, and the default wheels 11 and 12 from the car table are unlocked. Comparing whole
    // records proves that nothing else moves.
    auto data = Start();
    PersistenceData expected = old;
    expected.dataVersion = 4;
    expected.gameLaunchTimes = 8;
    expected.unlockedWheelIds = {11, 12};
    EXPECT_EQ(data->Data(), expected);
}

TEST_F(GameDataSystemTest, SaveFromAnotherDeviceGivesAFreshRecordAndIsKept) {
    PersistenceData other;
    other.level = 50;
    other.coin = 9999;
    SaveFile(dir, {'o', 't', 'h', 'e', 'r'}, true).Save(other);
    // The bytes are read before the system starts, because starting sets the unreadable file aside
    // under the name "save.dat.bad".
    std::ifstream in(dir / "save.dat", std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto data = Start();
    EXPECT_EQ(data->Level(), 1);
    EXPECT_EQ(data->CoinCount(), 0);
    EXPECT_EQ(data->GameLaunchTimes(), 1u);
    std::ifstream bad(dir / "save.dat.bad", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>()), original);

    data->SaveDataImmediate();
    EXPECT_TRUE(fs::exists(dir / "save.dat.bad")) << "saving the fresh record keeps the damaged one";
    EXPECT_EQ(DeviceFile().Load().data.gameLaunchTimes, 1u);
}

TEST_F(GameDataSystemTest, PlayTimeCountsAtMostOneSecondPerFrameAndDrivesTheAutosave) {
    auto data = Start();
    // Frame lengths are capped at 1 s, so 5 s count as 1; then 1.6 s still reads as 1, and 2.2 s
    // as 2.
    data->OnUpdate(5.0f);
    EXPECT_EQ(data->TotalGameTime(), 1u);
    data->OnUpdate(0.6f);
    EXPECT_EQ(data->TotalGameTime(), 1u);
    data->OnUpdate(0.6f);
    EXPECT_EQ(data->TotalGameTime(), 2u) << "0.2 s carried over";

    // The countdown also moves by at most a second per frame: 5 s frames save after 60 of them, minus the 2.2 s
    // already counted.
    for (int i = 0; i < 57; ++i)
        data->OnUpdate(5.0f);
    EXPECT_FALSE(fs::exists(dir / "save.dat"));
    // The 57 frames bring the count to 2.2 + 57 = 59.2 s, just short of a minute, and this one to
    // 60.2. The saved total of 60 shows that the frame's own time is added before the file is
    // written.
    data->OnUpdate(5.0f);
    ASSERT_TRUE(fs::exists(dir / "save.dat"));
    EXPECT_EQ(DeviceFile().Load().data.totalGameTime, 60u);
}

TEST_F(GameDataSystemTest, NothingCountsAtTimeScaleZeroButFocusLossStillSaves) {
    auto data = Start();
    engine->RunFrames(2);
    platform::Time::SetTimeScale(0);
    // 61 * 60 frames are 61 s of real time, more than the autosave interval, so only the time
    // scale can be what holds the save back.
    engine->RunFrames(61 * 60);
    EXPECT_EQ(data->TotalGameTime(), 0u);
    EXPECT_FALSE(fs::exists(dir / "save.dat"));

    // Losing focus saves within the call itself: the file is checked before another frame runs.
    platform::Application::SetFocus(false);
    ASSERT_TRUE(fs::exists(dir / "save.dat"));
    const auto saved = DeviceFile().Load().data;
    EXPECT_EQ(saved.lastLeaveGameUtcTime, std::floor(platform::Time::NowUnixTime()));

    // Added after the save, so the file still holds 0 coins and would show 10 if regaining focus
    // saved as well.
    data->IncreaseCoin(10);
    platform::Application::SetFocus(true);
    EXPECT_EQ(DeviceFile().Load().data.coin, 0) << "regaining focus does not save";
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"no focus", "coin 10", "focus"}));
    platform::Time::SetTimeScale(1);
}

TEST_F(GameDataSystemTest, AFailedSaveIsToldOnceLeavesTheOldFileAndIsTriedAgainAtTheNextTrigger) {
    std::vector<std::string> errors;
    // The sink writes into a local list, so the previous one must be put back before the test
    // ends.
    auto previous = platform::Debug::SetSink([&](platform::LogType type, const std::string& message) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) errors.push_back(message);
    });
    auto data = Start();
    data->IncreaseCoin(10);
    ASSERT_TRUE(data->SaveDataImmediate());
    std::ifstream in(dir / "save.dat", std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // Saving goes through this temporary file before it touches the real one. A directory of the
    // same name blocks that first step, which is why the old save stays whole.
    fs::create_directory(dir / "save.dat.tmp");  // as good as a full disk: the new file cannot be written
    data->IncreaseCoin(5);
    EXPECT_NO_THROW(platform::Application::SetFocus(false));
    platform::Application::SetFocus(true);
    // 61 updates of one second pass the one-minute countdown, so the autosave fails too, after the
    // loss of focus already has. Only the first failure may be logged.
    for (int i = 0; i < 61; ++i)
        data->OnUpdate(1.0f);  // the autosave fails the same way
    ASSERT_EQ(errors.size(), 1u) << "one line while the failure lasts";
    EXPECT_THAT(errors[0], ::testing::AllOf(::testing::HasSubstr("cannot save the progress"),
                                            ::testing::HasSubstr("save.dat.tmp"), ::testing::HasSubstr("tried again")));
    std::ifstream after(dir / "save.dat", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), before);

    fs::remove(dir / "save.dat.tmp");
    platform::Application::SetFocus(false);
    EXPECT_EQ(DeviceFile().Load().data.coin, 15) << "the next trigger saves what the failed ones could not";
    platform::Debug::SetSink(previous);
}

TEST_F(GameDataSystemTest, AdvancingTheLevelSavesAtTheNextUpdate) {
    auto data = Start();
    data->JumpToRaceLevel(7);
    data->IncreaseRaceLevel();
    EXPECT_FALSE(fs::exists(dir / "save.dat"));
    // The save waits for an update but not for time to pass, so a step of 0 s is enough.
    data->OnUpdate(0.0f);  // even at time scale 0
    EXPECT_EQ(DeviceFile().Load().data.level, 8);
}

TEST_F(GameDataSystemTest, ClearingWritesADefaultRecordWithoutLaunchInitialisation) {
    auto data = Start();
    data->IncreaseCoin(50);
    // Clearing saves at once. The starter car and the launch count of 1 come from launch
    // initialisation, which does not run again here, so car id, launch count and unlocked cars all
    // read 0.
    data->ClearSaveData();
    EXPECT_EQ(data->CoinCount(), 0);
    EXPECT_EQ(data->UnlockedCarCount(), 0);
    const auto saved = DeviceFile().Load().data;
    EXPECT_EQ(saved.gameLaunchTimes, 0u);
    EXPECT_EQ(saved.currentCarId, 0);
    EXPECT_EQ(saved.dataVersion, 4);
}

TEST_F(GameDataSystemTest, CoinsAndDiamondsNeverGoBelowZeroAndHistoryOnlyGrows) {
    auto data = Start();
    data->IncreaseCoin(0);
    data->IncreaseCoin(30);
    // 30 - 50 is held at 0, and the event reports the resulting count, not the change. The history
    // keeps 30 since losses don't reduce it, and the earlier change by 0 fired no event.
    data->IncreaseCoin(-50);
    EXPECT_EQ(data->CoinCount(), 0);
    EXPECT_EQ(data->TotalCoinCountInHistory(), 30);
    data->IncreaseDiamond(-100);
    data->IncreaseDiamond(25);
    EXPECT_EQ(data->DiamondCount(), 225);
    // The 300 diamonds given at the start are not part of the history, only the 25 gained later.
    EXPECT_EQ(data->TotalDiamondCountInHistory(), 25);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"coin 30", "coin 0", "diamond 200", "diamond 225"}));
}

TEST_F(GameDataSystemTest, CarsPartsAndWheels) {
    auto data = Start();
    EXPECT_EQ(ErrorOf([&] { data->UnlockCar(5, false); }), "车辆5已经解锁");
    data->SetCurrentCarId(6);
    EXPECT_EQ(data->CurrentCarId(), 5) << "a car not owned is not driven";
    data->UnlockCar(6, true);
    // The flag only adds the car to a second set: it counts as unlocked like any other and does
    // not become the current car by itself.
    EXPECT_EQ(data->Data().unlockedCarIdsThroughVipReward, (std::set<int>{6}));
    EXPECT_EQ(data->CurrentCarId(), 5);

    data->UnlockCarPart(7, 1);  // car not owned: nothing
    EXPECT_FALSE(data->IsCarPartUnlocked(7, 1));
    // A car without unlocked parts gives no value at all, not an empty list. Once there are parts
    // they come back sorted, here 1 before 3 although 3 was unlocked first.
    EXPECT_FALSE(data->GetCarUnlockedPartIds(6).has_value());
    data->UnlockCarPart(6, 3);
    data->UnlockCarPart(6, 1);
    EXPECT_TRUE(data->IsCarPartUnlocked(6, 3));
    EXPECT_EQ(data->GetCarUnlockedPartIds(6), (std::vector<int>{1, 3}));
    EXPECT_EQ(ErrorOf([&] { data->UnlockCarPart(6, 3); }), "重复解锁车辆6配件3");

    EXPECT_EQ(ErrorOf([&] { data->UnlockWheel(11); }), "轮胎无法重复解锁11");
    data->UnlockWheel(40);
    EXPECT_EQ(data->GetCarEquippedWheelId(6), 12) << "no entry: the table's default wheel";
    data->SetCarEquippedWheelId(6, 40);
    EXPECT_EQ(data->GetCarEquippedWheelId(6), 40);
    EXPECT_EQ(ErrorOf([&] { data->GetCarEquippedWheelId(99); }), "Car表没有id 99,请检查");
    // Parts, wheels and refused unlocks fire none of the recorded events, so the one successful
    // car unlock is the whole log.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"car 6"}));

    data->RecordTryCar(6);
    data->RecordTryCar(6);
    EXPECT_TRUE(data->IsCarTried(6));
}

TEST_F(GameDataSystemTest, UpgradesAndTheLevelWrap) {
    auto data = Start();
    data->UpgradePlayerProperty(PlayerPropertyType::Engine);
    data->UpgradePlayerProperty(PlayerPropertyType::Engine);
    EXPECT_EQ(data->UpgradePlayerProperty(PlayerPropertyType::Engine), 4);
    EXPECT_EQ(data->UpgradePlayerProperty(PlayerPropertyType::Boost), 2);
    // Counts from the level the engine had when the current race level began: 4 - 1 = 3.
    EXPECT_EQ(data->EngineUpgradeCountInCurrentLevel(), 3);
    EXPECT_EQ(data->GetPlayerPropertyLevel(PlayerPropertyType::Bonus), 1);
    EXPECT_THAT(ErrorOf([&] { data->UpgradePlayerProperty(static_cast<PlayerPropertyType>(7)); }),
                ::testing::AllOf(::testing::HasSubstr("propertyType"), ::testing::HasSubstr("7")));
    EXPECT_THROW(data->GetPlayerPropertyLevel(static_cast<PlayerPropertyType>(-1)), std::out_of_range);
    // The log holds the property's number and then its new level, so this is the boost upgrade to
    // 2, the last one that succeeded.
    EXPECT_EQ(Delivered().back(), "upgrade 1 2");

    data->JumpToRaceLevel(119);
    // Entering a race level takes the present engine level as the new starting point, so the count
    // of upgrades returns to 0.
    EXPECT_EQ(data->EngineOriginLevelInCurrentLevel(), 4);
    EXPECT_EQ(data->EngineUpgradeCountInCurrentLevel(), 0);
    // The results fit a loop of five levels counted from 1: 118 % 5 + 1 = 4 for level 119, and 69
    // % 5 + 1 = 5 for level 70.
    EXPECT_EQ(data->LevelInRaceLoop(), 4);
    data->IncreaseRaceLevel();
    EXPECT_EQ(data->Level(), 70) << "120 rows: after 119 the last 50 levels again";
    EXPECT_EQ(data->LevelInRaceLoop(), 5);
    data->JumpToRaceLevel(0);
    EXPECT_EQ(data->Level(), 1);
    data->JumpToRaceLevel(10000);
    EXPECT_EQ(data->Level(), 119);

    // With 30 rows the highest level is 29, fewer than the 50 that would be repeated, so the count
    // goes back to 1.
    SetLevelRows(30);
    data->JumpToRaceLevel(29);
    data->IncreaseRaceLevel();
    EXPECT_EQ(data->Level(), 1);
}

TEST_F(GameDataSystemTest, OpponentDistanceAdjustmentIsClamped) {
    auto data = Start();
    // Twelve steps of -5 would reach -60 and stop at -50; adding 200 then gives 150, which is cut
    // to 50.
    for (int i = 0; i < 12; ++i)
        data->IncreaseAiDistanceZToPlayerAdjustValue(-5.0f);
    EXPECT_EQ(data->AiDistanceZToPlayerAdjustValue(), -50.0f);
    data->IncreaseAiDistanceZToPlayerAdjustValue(200.0f);
    EXPECT_EQ(data->AiDistanceZToPlayerAdjustValue(), 50.0f);
    data->ResetAiDistanceZToPlayerAdjustValue();
    EXPECT_EQ(data->AiDistanceZToPlayerAdjustValue(), 0.0f);
}

TEST_F(GameDataSystemTest, FlagsAnnounceOnlyRealChanges) {
    auto data = Start();
    // Audio is on by default, so this first call changes nothing, and neither does the second
    // switch to off. Only the call between them fires an event.
    data->SetIsAudioEnabled(true);
    data->SetIsAudioEnabled(false);
    data->SetIsAudioEnabled(false);
    data->SetIsAppRateFormShowed(true);
    data->SetQualityLevel(2);
    data->IncreaseTotalPlayedCount();
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"audio off"}));
    EXPECT_TRUE(data->IsAppRateFormShowed());
    EXPECT_EQ(data->QualityLevel(), 2);
    EXPECT_EQ(data->TotalPlayedCount(), 1);
}

TEST_F(GameDataSystemTest, DailyRewardCountsAsCollectedForTwentyFourHours) {
    auto data = Start();
    EXPECT_FALSE(data->IsTodayVipRewardCollected()) << "never collected";
    data->OnVipRewardCollected();
    EXPECT_EQ(data->VipRewardCollectCount(), 1);
    EXPECT_EQ(data->LastVipRewardCollectUnixTime(), kEpoch);
    EXPECT_TRUE(data->IsTodayVipRewardCollected());

    // Time keeps a pointer to the clock it is given. These clocks are locals, so the engine's own
    // clock must be set again before the test ends.
    platform::FixedClock later(kEpoch + 23 * 3600);
    platform::Time::Reset(&later);
    EXPECT_TRUE(data->IsTodayVipRewardCollected());
    // Exactly 24 hours after collecting, the reward is open again: the limit itself no longer
    // counts as collected.
    platform::FixedClock nextDay(kEpoch + 24 * 3600);
    platform::Time::Reset(&nextDay);
    EXPECT_FALSE(data->IsTodayVipRewardCollected());
    platform::FixedClock past(kEpoch - 3 * 24 * 3600);
    platform::Time::Reset(&past);
    EXPECT_TRUE(data->IsTodayVipRewardCollected()) << "a stamp in the future counts as collected";
    platform::Time::Reset(&engine->Clock());
}

}  // namespace
}  // namespace game
