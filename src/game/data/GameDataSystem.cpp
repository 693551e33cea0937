/*
 * Holds the player's progress in one in-memory record and keeps it on disk. OnEnable loads the
 * record, completes it and has it mended; the other methods then read or change it, and some
 * changes queue an event for listeners. Most changes do not save by themselves: SaveData raises a
 * flag that OnUpdate turns into a write, and an autosave timer raises the same flag. Losing focus,
 * disabling the system and clearing the data write at once.
 */
#include "game/data/GameDataSystem.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "game/core/events/OnAudioStatusChangedEventArgs.h"
#include "game/core/events/OnCarUnlockedEventArgs.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/core/events/OnGameFocusChangedEventArgs.h"
#include "game/core/events/OnPlayerPropertyUpgradedEventArgs.h"
#include "game/data/DeviceIdentifier.h"
#include "game/data/SaveRules.h"
#include "game/data/settings/AiSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"

namespace game {

namespace {

std::filesystem::path DataDirectory() {
    return platform::Application::PersistentDataPath();
}

// Takes the identifier's characters as they stand rather than decoding the hex, so a 64-digit
// identifier gives 64 bytes. A different identifier means a different key for the save file.
std::vector<std::uint8_t> DeviceKey() {
    const std::string id = DeviceIdentifier::ForDataDirectory(DataDirectory());
    return {id.begin(), id.end()};
}

// Replaces the first occurrence of each numbered placeholder: "a{0}b{1}" with 3 and 7 becomes
// "a3b7". An argument without a placeholder is skipped.
std::string Format(std::string text, std::initializer_list<int> args) {
    int index = 0;
    for (int arg : args) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        const auto at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), std::to_string(arg));
    }
    return text;
}

// Callers add in long long and narrow here, so a full balance stays at the int maximum instead of
// overflowing: 2147483647 + 1 gives 2147483647.
int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

[[noreturn]] void ThrowPropertyOutOfRange(PlayerPropertyType propertyType) {
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'propertyType') "
        "Actual value was " +
        std::to_string(static_cast<int>(propertyType)) + ".");
}

// Queued through the framework's event component: delivered at its next update, never inside the change.
template <typename Event, typename... Args>
void Fire(GameDataSystem* sender, Args... args) {
    if (platform::EventComponent* events = Framework::EventComponent()) events->Fire(sender, Event::Create(args...));
}

}  // namespace

// Members are initialised in the order they are declared, so encryptionBytes must be declared
// ahead of saveFile, which is built from it.
GameDataSystem::GameDataSystem()
    : encryptionBytes(DeviceKey()),
      saveFilePath(DataDirectory().string() + "/save.dat"),
      saveFile(DataDirectory(), encryptionBytes, !platform::Application::IsEditor()) {}

// The listener captures this object, so it must not outlive it when OnDisable has not run. Zero
// means none is registered.
GameDataSystem::~GameDataSystem() {
    if (focusListener != 0) platform::Application::RemoveFocusListener(focusListener);
}

double GameDataSystem::Now() {
    // A clock started from a non-finite epoch must not put NaN into the record (a save cannot hold it): the
    // system's calendar time is the best guess then.
    double now = platform::Time::NowUnixTime();
    if (!std::isfinite(now))
        now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return std::floor(now);
}

int GameDataSystem::LevelRowCount() {
    return static_cast<int>(Table::LevelTable::valueList.size());
}

// Order matters here: the launch count goes up before the first-launch test, and the record is
// mended last, so that the values filled in here are checked too. Nothing is written yet; the
// changes reach the file at the next save. An empty car table throws, since the first car is the
// one each record must own.
void GameDataSystem::OnEnable() {
    auto loaded = saveFile.Load();
    if (loaded.status == SaveFile::LoadStatus::Unreadable) {
        if (loaded.kept) {
            platform::Debug::LogWarning("the save did not load (" + loaded.error + "); it is kept as " +
                                        loaded.kept.path.string() + " and a new record starts");
        } else {
            platform::Debug::LogWarning("the save did not load (" + loaded.error + ") and could not be kept aside (" +
                                        loaded.kept.error + "); a new record starts and the next save replaces " +
                                        saveFile.Path().string());
        }
    }
    persistenceData = std::move(loaded.data);
    if (loaded.status != SaveFile::LoadStatus::Missing && persistenceData.dataVersion != SaveFileVersion) {
        persistenceData.dataVersion = SaveFileVersion;
    }

    persistenceData.gameLaunchTimes += 1;
    const double now = Now();
    const auto& cars = Table::CarTable::valueList;
    if (cars.empty()) throw std::runtime_error("GameDataSystem needs the car table: it has no rows");
    // The count was raised just above, so 1 means this record has seen no earlier launch.
    if (persistenceData.gameLaunchTimes == 1) {
        persistenceData.firstLaunchGameUtcTimestamp = now;
        persistenceData.currentCarId = cars[0]->Id;
    }
    // A negative time stands for never having left, so the time away starts at zero.
    if (persistenceData.lastLeaveGameUtcTime < 0) persistenceData.lastLeaveGameUtcTime = now;
    // Every launch, so a save from before new cars were added still owns their stock wheels.
    persistenceData.unlockedCarIds.insert(cars[0]->Id);
    for (const auto& car : cars)
        persistenceData.unlockedWheelIds.insert(car->DefaultWheelId);
    // Only a record that came from the file has an original worth keeping. A missing save has
    // none, and an unreadable one was already dealt with during loading.
    MendLoadedRecord(loaded.status == SaveFile::LoadStatus::Loaded);

    autoSaveTimer = AutoSaveInterval;
    // Enabling twice without a disable in between must not add a second listener.
    if (focusListener == 0) {
        focusListener = platform::Application::AddFocusListener([this](bool isFocus) { OnFocusChanged(isFocus); });
    }
}

// Mends the record in memory and logs what was changed, joined into one warning. A record without
// faults costs no copy of the file.
void GameDataSystem::MendLoadedRecord(bool fromFile) {
    const auto mends = SaveRules::FromTables().Mend(persistenceData);
    if (mends.empty()) return;
    std::string what;
    for (const auto& mend : mends)
        what += (what.empty() ? "" : "; ") + mend;
    std::string message = "the save holds values the game cannot use (" + what + "); they are mended";
    if (fromFile) {
        // The file itself stays as it is until the next save, so a crash before then still finds the progress.
        const auto kept = saveFile.KeepAside(true);
        message += kept ? ", and the original is kept as " + kept.path.string()
                        : ", but the original could not be kept aside (" + kept.error + ")";
    }
    platform::Debug::LogWarning(message);
}

// A frame counts for at most one second, so a long stall adds little play time, and a single
// subtraction is enough to bring the timer back under 1.
void GameDataSystem::OnUpdate(float deltaTime) {
    const float dt = std::min(deltaTime, 1.0f);
    updateTotalPlayTimeTimer += dt;
    if (updateTotalPlayTimeTimer >= 1.0f) {
        // Subtracting keeps the fraction: 0.7 + 0.5 is 1.2, which counts one second and carries
        // 0.2 over.
        updateTotalPlayTimeTimer -= 1.0f;
        persistenceData.totalGameTime += 1;
    }
    autoSaveTimer -= dt;
    if (autoSaveTimer <= 0) {
        autoSaveTimer = AutoSaveInterval;
        needSave = true;
    }
    // Any number of SaveData calls between two updates ends in one write. The flag drops before
    // the write, so a failed save waits for the next save point instead of being retried every
    // frame.
    if (needSave) {
        needSave = false;
        SaveDataImmediate();
    }
}

// The listener goes first, so no focus change reaches a disabled system, and the final write
// catches changes that still waited for an update.
void GameDataSystem::OnDisable() {
    SystemBase::OnDisable();
    if (focusListener != 0) {
        platform::Application::RemoveFocusListener(focusListener);
        focusListener = 0;
    }
    SaveDataImmediate();
}

// The leave time is stamped before the write so that the file holds it. The event is queued for
// both losing and gaining focus.
void GameDataSystem::OnFocusChanged(bool isFocus) {
    if (!isFocus) {
        persistenceData.lastLeaveGameUtcTime = Now();
        SaveDataImmediate();
    }
    Fire<OnGameFocusChangedEventArgs>(this, isFocus);
}

// Restarting the timer puts the next autosave a full interval after this request.
void GameDataSystem::SaveData() {
    needSave = true;
    autoSaveTimer = AutoSaveInterval;
}

// Reports failure through the return value instead of throwing, so save points inside the update
// loop need no handling of their own.
bool GameDataSystem::SaveDataImmediate() {
    persistenceData.dataVersion = SaveFileVersion;
    try {
        saveFile.Save(persistenceData);
    } catch (const std::exception& e) {
        // The record stays in memory and the next save point writes it; the old file is untouched. A failure that
        // repeats (a full disk) is told once, not at every save point.
        if (lastSaveError != e.what()) {
            lastSaveError = e.what();
            platform::Debug::LogError("cannot save the progress (" + lastSaveError + "); " + saveFile.Path().string() +
                                      " is left as it was and the save is tried again at the next save point");
        }
        return false;
    }
    // After a success the same error counts as new and is logged again.
    lastSaveError.clear();
    return true;
}

// Writes the blank record at once rather than at the next update. If that write fails, the old
// file remains.
void GameDataSystem::ClearSaveData() {
    persistenceData = PersistenceData{};
    SaveDataImmediate();
}

// The remainder of a negative number is negative in C++, hence the second addition and remainder.
// With a loop of 5, level 6 gives 1, and level 0 gives -1, then 4, and answers 5.
int GameDataSystem::LevelInRaceLoop() const {
    // Levels start at 1; a record edited below that still answers a position in the loop.
    const int zeroBased = persistenceData.level - 1;
    return ((zeroBased % RaceLoopLength) + RaceLoopLength) % RaceLoopLength + 1;
}

// Past the last playable level the game goes back and repeats the final stretch: with 200 rows,
// level 199 steps to 200 and becomes 150. With 51 rows or fewer it restarts at 1.
void GameDataSystem::IncreaseRaceLevel() {
    const int rows = LevelRowCount();
    persistenceData.level += 1;
    if (persistenceData.level >= rows) persistenceData.level = std::max(rows - 50, 1);
    // The engine level at the start of the race level and the upgrades made since then are reset
    // together, so the count belongs to the new level.
    persistenceData.engineOriginLevelInCurrentLevel = persistenceData.engineLevel;
    persistenceData.engineUpgradeCountInCurrentLevel = 0;
    // A finished race is saved at once (at the next update), so a crash never plays it again.
    SaveData();
}

// Limits the target to the last level IncreaseRaceLevel can reach: with 200 rows, 500 becomes 199.
// Unlike that method it requests no save.
void GameDataSystem::JumpToRaceLevel(int value) {
    persistenceData.level = value <= 0 ? 1 : std::min(value, LevelRowCount() - 1);
    persistenceData.engineOriginLevelInCurrentLevel = persistenceData.engineLevel;
    persistenceData.engineUpgradeCountInCurrentLevel = 0;
}

// A negative count spends coins, and the balance stops at zero: 30 with -50 leaves 0, so callers
// must check the price beforehand. The historical total grows with gains and never falls with
// spending. The event carries the new balance.
void GameDataSystem::IncreaseCoin(int count) {
    if (count == 0) return;
    persistenceData.coin = std::max(ClampToInt(static_cast<long long>(persistenceData.coin) + count), 0);
    if (count > 0) {
        persistenceData.totalCoinCountInHistory =
            ClampToInt(static_cast<long long>(persistenceData.totalCoinCountInHistory) + count);
    }
    Fire<OnCoinCountChangedEventArgs>(this, persistenceData.coin);
}

// Diamonds follow the same rules as coins: the balance stays between 0 and the int maximum, and
// only gains enter the historical total.
void GameDataSystem::IncreaseDiamond(int count) {
    if (count == 0) return;
    persistenceData.diamond = std::max(ClampToInt(static_cast<long long>(persistenceData.diamond) + count), 0);
    if (count > 0) {
        persistenceData.totalDiamondCountInHistory =
            ClampToInt(static_cast<long long>(persistenceData.totalDiamondCountInHistory) + count);
    }
    Fire<OnDiamondCountChangedEventArgs>(this, persistenceData.diamond);
}

// A locked car is ignored without an error, so the current car stays as it was.
void GameDataSystem::SetCurrentCarId(int id) {
    if (IsCarUnlocked(id)) persistenceData.currentCarId = id;
}

std::vector<int> GameDataSystem::AllUnlockedCar() const {
    return {persistenceData.unlockedCarIds.begin(), persistenceData.unlockedCarIds.end()};
}

// Unlocking a car twice throws before anything changes. A car from a VIP reward goes into both
// sets, so it counts as unlocked like the others and its origin is still known.
void GameDataSystem::UnlockCar(int carId, bool throughVipReward) {
    if (IsCarUnlocked(carId)) throw std::runtime_error(Format("车辆{0}已经解锁", {carId}));
    persistenceData.unlockedCarIds.insert(carId);
    if (throughVipReward) persistenceData.unlockedCarIdsThroughVipReward.insert(carId);
    Fire<OnCarUnlockedEventArgs>(this, carId);
}

bool GameDataSystem::IsCarPartUnlocked(int carId, int partId) const {
    if (!IsCarUnlocked(carId)) return false;
    auto it = persistenceData.unlockedCarPartsIds.find(carId);
    return it != persistenceData.unlockedCarPartsIds.end() && it->second.count(partId) != 0;
}

// A locked car is passed over silently, while a part unlocked twice throws. The lookup creates the
// car's empty set when its first part arrives.
void GameDataSystem::UnlockCarPart(int carId, int partId) {
    if (!IsCarUnlocked(carId)) return;
    auto& parts = persistenceData.unlockedCarPartsIds[carId];
    if (parts.count(partId) != 0) throw std::runtime_error(Format("重复解锁车辆{0}配件{1}", {carId, partId}));
    parts.insert(partId);
}

// No value means the car is locked or has no part entry yet, so callers must test the result
// before reading the list.
std::optional<std::vector<int>> GameDataSystem::GetCarUnlockedPartIds(int carId) const {
    if (!IsCarUnlocked(carId)) return std::nullopt;
    auto it = persistenceData.unlockedCarPartsIds.find(carId);
    if (it == persistenceData.unlockedCarPartsIds.end()) return std::nullopt;
    return std::vector<int>(it->second.begin(), it->second.end());
}

void GameDataSystem::UnlockWheel(int wheelId) {
    if (IsWheelUnlocked(wheelId)) throw std::runtime_error(Format("轮胎无法重复解锁{0}", {wheelId}));
    persistenceData.unlockedWheelIds.insert(wheelId);
}

// Only cars with a wheel chosen have an entry; the others fall back to the stock wheel from the
// car table.
int GameDataSystem::GetCarEquippedWheelId(int carId) const {
    auto it = persistenceData.carEquippedWheelIdMap.find(carId);
    if (it != persistenceData.carEquippedWheelIdMap.end()) return it->second;
    return Table::CarTable::GetValueOrThrErr(carId).DefaultWheelId;
}

// Returns a reference into the record so that an upgrade can raise the level in place. A value
// outside the three cases throws.
int& GameDataSystem::PropertyLevel(PlayerPropertyType propertyType) {
    switch (propertyType) {
        case PlayerPropertyType::Engine:
            return persistenceData.engineLevel;
        case PlayerPropertyType::Boost:
            return persistenceData.boostLevel;
        case PlayerPropertyType::Bonus:
            return persistenceData.bonusLevel;
    }
    ThrowPropertyOutOfRange(propertyType);
}

// Shares the lookup with the writing side. The cast is harmless because the level is copied out
// and nothing is written.
int GameDataSystem::GetPlayerPropertyLevel(PlayerPropertyType propertyType) const {
    return const_cast<GameDataSystem*>(this)->PropertyLevel(propertyType);
}

// The engine count rises after the event is queued, yet listeners see it, because delivery waits
// for a later update. The level has no upper limit here.
int GameDataSystem::UpgradePlayerProperty(PlayerPropertyType propertyType) {
    int& level = PropertyLevel(propertyType);
    level += 1;
    Fire<OnPlayerPropertyUpgradedEventArgs>(this, propertyType, level);
    if (propertyType == PlayerPropertyType::Engine) persistenceData.engineUpgradeCountInCurrentLevel += 1;
    return level;
}

// Adds a step and holds the sum between the two configured limits: with limits of -10 and 10, 8 +
// 5 is stored as 10. A NaN sum fails both comparisons and reaches the last check unchanged.
void GameDataSystem::IncreaseAiDistanceZToPlayerAdjustValue(float value) {
    const auto* ai = Utility::SettingUtility::AiSetting();
    if (ai == nullptr) throw std::runtime_error("GameDataSystem needs AiSetting");
    float sum = persistenceData.aiDistanceZToPlayerAdjustValue + value;
    if (sum < ai->AIDistanceZToPlayerMinValue()) {
        sum = ai->AIDistanceZToPlayerMinValue();
    } else if (sum > ai->AIDistanceZToPlayerMaxValue()) {
        sum = ai->AIDistanceZToPlayerMaxValue();
    }
    // A NaN step (or setting) would be saved as nothing at all; keep the last good value.
    if (std::isfinite(sum)) persistenceData.aiDistanceZToPlayerAdjustValue = sum;
}

// Setting the current value again queues no event, so listeners hear of real changes only.
void GameDataSystem::SetIsAudioEnabled(bool value) {
    if (persistenceData.isAudioEnabled == value) return;
    persistenceData.isAudioEnabled = value;
    Fire<OnAudioStatusChangedEventArgs>(this, value);
}

bool GameDataSystem::IsTodayVipRewardCollected() const {
    // Whole days between the two moments read as local wall-clock times: under 24 hours (or a stamp in the
    // future) counts as collected today.
    auto localSeconds = [](double unixTime) {
        const auto t = static_cast<time_t>(unixTime);
        tm local{};
        localtime_r(&t, &local);
        // Reading the local fields as if they were UTC makes the difference one of wall-clock
        // time. Collected at 20:00, the reward is still taken at 19:00 the next day (82800 / 86400
        // is 0) and due at 20:00 (1), even when the clocks changed overnight.
        return static_cast<long long>(timegm(&local));
    };
    const long long days = (localSeconds(Now()) - localSeconds(persistenceData.lastVipRewardCollectUnixTime)) / 86400;
    return days <= 0;
}

// The new stamp makes IsTodayVipRewardCollected answer true from now on. No save is requested
// here, so the stamp waits for the next save point.
void GameDataSystem::OnVipRewardCollected() {
    persistenceData.lastVipRewardCollectUnixTime = Now();
    persistenceData.vipRewardCollectCount += 1;
}

}  // namespace game
