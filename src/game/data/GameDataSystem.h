#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/PlayerPropertyType.h"
#include "game/core/systems/SystemBase.h"
#include "game/data/PersistenceData.h"
#include "game/data/SaveFile.h"

namespace game {

// Owns the player's progress record from start-up to the end of the process: loads it from the save file when
// enabled, counts play time, saves every 60 s of play, when the level advances, on loss of focus, on disable and on
// clearing, and offers every query and change of the record. Other changes stay in memory until the next save.
class GameDataSystem final : public SystemWithId<GameDataSystem> {
public:
    using PersistenceData = game::PersistenceData;
    static constexpr int SaveFileVersion = 4;
    static constexpr float AutoSaveInterval = 60.0f;

    // Takes the save location and its key from the data directory and this device.
    GameDataSystem();
    ~GameDataSystem() override;

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

    void SaveData();
    // Writes the file now; a failed write is logged (once while it keeps failing) and answers false.
    bool SaveDataImmediate();
    void ClearSaveData();

    std::uint32_t TotalGameTime() const { return persistenceData.totalGameTime; }
    std::uint32_t GameLaunchTimes() const { return persistenceData.gameLaunchTimes; }
    double FirstLaunchGameUtcTimestamp() const { return persistenceData.firstLaunchGameUtcTimestamp; }
    double LastLeaveGameUtcTime() const { return persistenceData.lastLeaveGameUtcTime; }

    // Level
    int Level() const { return persistenceData.level; }
    // Levels come in loops of five; the fifth of each is a finale.
    static constexpr int RaceLoopLength = 5;
    int LevelInRaceLoop() const;
    void IncreaseRaceLevel();
    void JumpToRaceLevel(int value);

    // Coins and diamonds
    int CoinCount() const { return persistenceData.coin; }
    int DiamondCount() const { return persistenceData.diamond; }
    int TotalCoinCountInHistory() const { return persistenceData.totalCoinCountInHistory; }
    int TotalDiamondCountInHistory() const { return persistenceData.totalDiamondCountInHistory; }
    void IncreaseCoin(int count);
    void IncreaseDiamond(int count);

    // Cars
    int CurrentCarId() const { return persistenceData.currentCarId; }
    void SetCurrentCarId(int id);
    bool IsCarUnlocked(int carId) const { return persistenceData.unlockedCarIds.count(carId) != 0; }
    int UnlockedCarCount() const { return static_cast<int>(persistenceData.unlockedCarIds.size()); }
    std::vector<int> AllUnlockedCar() const;
    void UnlockCar(int carId, bool throughVipReward);
    bool IsCarTried(int carId) const { return persistenceData.triedCarIds.count(carId) != 0; }
    void RecordTryCar(int carId) { persistenceData.triedCarIds.insert(carId); }

    // Car parts
    bool IsCarPartUnlocked(int carId, int partId) const;
    void UnlockCarPart(int carId, int partId);
    // Null when the car is not owned or owns no part.
    std::optional<std::vector<int>> GetCarUnlockedPartIds(int carId) const;

    // Wheels
    bool IsWheelUnlocked(int wheelId) const { return persistenceData.unlockedWheelIds.count(wheelId) != 0; }
    int UnlockedWheelCount() const { return static_cast<int>(persistenceData.unlockedWheelIds.size()); }
    void UnlockWheel(int wheelId);
    int GetCarEquippedWheelId(int carId) const;
    void SetCarEquippedWheelId(int carId, int wheelId) { persistenceData.carEquippedWheelIdMap[carId] = wheelId; }

    // Upgrade levels
    int EngineLevel() const { return persistenceData.engineLevel; }
    int BoostLevel() const { return persistenceData.boostLevel; }
    int BonusLevel() const { return persistenceData.bonusLevel; }
    int GetPlayerPropertyLevel(PlayerPropertyType propertyType) const;
    int UpgradePlayerProperty(PlayerPropertyType propertyType);
    int EngineOriginLevelInCurrentLevel() const { return persistenceData.engineOriginLevelInCurrentLevel; }
    int EngineUpgradeCountInCurrentLevel() const { return persistenceData.engineUpgradeCountInCurrentLevel; }
    void SetEngineUpgradeCountInCurrentLevel(int value) { persistenceData.engineUpgradeCountInCurrentLevel = value; }

    // Computer opponents
    float AiDistanceZToPlayerAdjustValue() const { return persistenceData.aiDistanceZToPlayerAdjustValue; }
    void IncreaseAiDistanceZToPlayerAdjustValue(float value);
    void ResetAiDistanceZToPlayerAdjustValue() { persistenceData.aiDistanceZToPlayerAdjustValue = 0; }

    // Flags and counters
    bool IsAudioEnabled() const { return persistenceData.isAudioEnabled; }
    void SetIsAudioEnabled(bool value);
    bool IsAppRateFormShowed() const { return persistenceData.isAppRateFormShowed; }
    void SetIsAppRateFormShowed(bool value) { persistenceData.isAppRateFormShowed = value; }
    bool UnlockCarGuideComplete() const { return persistenceData.unlockCarGuideComplete; }
    void SetUnlockCarGuideComplete(bool value) { persistenceData.unlockCarGuideComplete = value; }
    int QualityLevel() const { return persistenceData.qualityLevel; }
    void SetQualityLevel(int value) { persistenceData.qualityLevel = value; }
    int TotalPlayedCount() const { return persistenceData.totalPlayedCount; }
    void IncreaseTotalPlayedCount() { ++persistenceData.totalPlayedCount; }

    // Daily reward
    bool IsTodayVipRewardCollected() const;
    void OnVipRewardCollected();
    int VipRewardCollectCount() const { return persistenceData.vipRewardCollectCount; }
    double LastVipRewardCollectUnixTime() const { return persistenceData.lastVipRewardCollectUnixTime; }

    // The record as it is in memory (debug console, tests).
    const PersistenceData& Data() const { return persistenceData; }
    const SaveFile& File() const { return saveFile; }

private:
    void OnFocusChanged(bool isFocus);
    // Brings a loaded record back into the tables' range, warns once and keeps the original file aside.
    void MendLoadedRecord(bool fromFile);
    int& PropertyLevel(PlayerPropertyType propertyType);
    static double Now();
    static int LevelRowCount();

    std::vector<std::uint8_t> encryptionBytes;
    std::string saveFilePath;
    SaveFile saveFile;
    bool needSave = false;
    float autoSaveTimer = 0;
    float updateTotalPlayTimeTimer = 0;
    PersistenceData persistenceData;
    int focusListener = 0;
    std::string lastSaveError;  // the last failed save's reason, until a save succeeds
};

}  // namespace game
