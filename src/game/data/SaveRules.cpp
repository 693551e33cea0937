/*
 * Checks a decoded progress record against limits taken from the loaded tables and brings it back
 * into range, reporting each change as text. FromTables collects the limits and leaves one unset
 * where its source is empty; Mend edits the record in place and skips the checks whose limit is
 * unset. Numbers are made finite first, then single values are clamped, then cars, wheels and
 * parts are matched against the known ids. The helpers that change a value add no entry when it
 * was fine.
 */
#include "game/data/SaveRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/data/settings/AiSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/WheelTable.h"

namespace game {

namespace {

// The shortest text that reads back as the same double takes at most 24 characters, so 32 are
// enough. A float is widened first and shows it: 0.1f becomes 0.10000000149011612.
std::string Number(double value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// "1, 2, 3" with at most a handful shown.
std::string IdList(const std::vector<int>& ids) {
    // The ids 1 to 7 give "1, 2, 3, 4, 5, ... (7 in all)", so a badly damaged save cannot make a
    // huge message.
    constexpr std::size_t shown = 5;
    std::string text;
    for (std::size_t i = 0; i < ids.size() && i < shown; ++i)
        text += (i ? ", " : "") + std::to_string(ids[i]);
    if (ids.size() > shown) text += ", ... (" + std::to_string(ids.size()) + " in all)";
    return text;
}

// low must not exceed high, or std::clamp is undefined; callers see to that.
void ClampInt(const char* name, int& value, int low, int high, std::vector<std::string>& mends) {
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    mends.push_back(std::string(name) + " " + std::to_string(value) + " -> " + std::to_string(clamped));
    value = clamped;
}

void AtLeastZero(const char* name, int& value, std::vector<std::string>& mends) {
    if (value >= 0) return;
    mends.push_back(std::string(name) + " " + std::to_string(value) + " -> 0");
    value = 0;
}

void DropUnknown(const char* name, std::set<int>& ids, const std::set<int>& known, std::vector<std::string>& mends) {
    std::vector<int> dropped;
    for (auto it = ids.begin(); it != ids.end();) {
        if (known.count(*it)) {
            ++it;
        } else {
            dropped.push_back(*it);
            it = ids.erase(it);
        }
    }
    if (!dropped.empty()) mends.push_back(std::string(name) + ": unknown ids dropped (" + IdList(dropped) + ")");
}

// T is deduced from both value and fallback, so the default must have exactly the member's type.
// NaN is tested before the sign because it compares false with everything and would otherwise be
// reported as -inf.
template <typename T>
void Finite(const char* name, T& value, T fallback, std::vector<std::string>& mends) {
    if (std::isfinite(value)) return;
    mends.push_back(std::string(name) + " " +
                    (std::isnan(value) ? "NaN"
                     : value > 0       ? "inf"
                                       : "-inf") +
                    " -> " + Number(fallback));
    value = fallback;
}

}  // namespace

// Call it once the tables and settings are loaded: an empty table or a null setting leaves the
// matching rule unset, and Mend then lets those values through.
SaveRules SaveRules::FromTables() {
    SaveRules rules;
    if (!Table::LevelTable::valueList.empty())
        rules.levelRowCount = static_cast<int>(Table::LevelTable::valueList.size());
    if (!Table::CarTable::valueList.empty()) {
        rules.carIds.emplace();
        // Table order is kept, as Mend falls back on the first owned car or on the front of this
        // list.
        for (const auto& car : Table::CarTable::valueList)
            rules.carIds->push_back(car->Id);
    }
    if (!Table::WheelTable::valueList.empty()) {
        rules.wheelIds.emplace();
        for (const auto& wheel : Table::WheelTable::valueList)
            rules.wheelIds->insert(wheel->Id);
    }
    if (!Table::CarPartsTable::valueList.empty()) {
        rules.partIds.emplace();
        for (const auto& part : Table::CarPartsTable::valueList)
            rules.partIds->insert(part->Id);
    }
    if (const auto* ai = Utility::SettingUtility::AiSetting())
        rules.aiDistanceRange.emplace(ai->AIDistanceZToPlayerMinValue(), ai->AIDistanceZToPlayerMaxValue());
    return rules;
}

std::vector<std::string> SaveRules::ReplaceNonFinite(PersistenceData& data) {
    const PersistenceData defaults;
    std::vector<std::string> mends;
    Finite("firstLaunchGameUtcTimestamp", data.firstLaunchGameUtcTimestamp, defaults.firstLaunchGameUtcTimestamp,
           mends);
    Finite("lastLeaveGameUtcTime", data.lastLeaveGameUtcTime, defaults.lastLeaveGameUtcTime, mends);
    Finite("aiDistanceZToPlayerAdjustValue", data.aiDistanceZToPlayerAdjustValue,
           defaults.aiDistanceZToPlayerAdjustValue, mends);
    Finite("lastVipRewardCollectUnixTime", data.lastVipRewardCollectUnixTime, defaults.lastVipRewardCollectUnixTime,
           mends);
    return mends;
}

std::vector<std::string> SaveRules::Mend(PersistenceData& data) const {
    // Must come first: NaN fails both comparisons of the distance check below and would slip
    // through it.
    std::vector<std::string> mends = ReplaceNonFinite(data);

    // With 31 rows, level 40 becomes 30. A table of one row would give an upper bound of 0, below
    // the lower one, so that bound is raised to 1.
    if (levelRowCount) ClampInt("level", data.level, 1, std::max(*levelRowCount - 1, 1), mends);
    AtLeastZero("coin", data.coin, mends);
    AtLeastZero("diamond", data.diamond, mends);
    AtLeastZero("totalCoinCountInHistory", data.totalCoinCountInHistory, mends);
    AtLeastZero("totalDiamondCountInHistory", data.totalDiamondCountInHistory, mends);
    AtLeastZero("totalPlayedCount", data.totalPlayedCount, mends);
    AtLeastZero("vipRewardCollectCount", data.vipRewardCollectCount, mends);
    ClampInt("engineLevel", data.engineLevel, 1, MaxUpgradeLevel, mends);
    ClampInt("boostLevel", data.boostLevel, 1, MaxUpgradeLevel, mends);
    ClampInt("bonusLevel", data.bonusLevel, 1, MaxUpgradeLevel, mends);
    ClampInt("engineOriginLevelInCurrentLevel", data.engineOriginLevelInCurrentLevel, 1, MaxUpgradeLevel, mends);
    ClampInt("engineUpgradeCountInCurrentLevel", data.engineUpgradeCountInCurrentLevel, 0, MaxUpgradeLevel, mends);

    if (aiDistanceRange) {
        const auto [low, high] = *aiDistanceRange;
        float& value = data.aiDistanceZToPlayerAdjustValue;
        // 0 stays even when the range excludes it. The low <= high test skips a reversed range,
        // which std::clamp cannot take. With -50 to 50, a value of -80 becomes -50.
        if (value != 0 && low <= high && (value < low || value > high)) {
            const float clamped = std::clamp(value, low, high);
            mends.push_back("aiDistanceZToPlayerAdjustValue " + Number(value) + " -> " + Number(clamped));
            value = clamped;
        }
    }

    if (carIds && !carIds->empty()) {
        const std::set<int> known(carIds->begin(), carIds->end());
        DropUnknown("unlockedCarIds", data.unlockedCarIds, known, mends);
        DropUnknown("unlockedCarIdsThroughVipReward", data.unlockedCarIdsThroughVipReward, known, mends);
        DropUnknown("triedCarIds", data.triedCarIds, known, mends);

        // Runs after unknown ids have left unlockedCarIds. With table order 3, 1, 2, owned cars 1
        // and 2 and current car 9, the search passes 3 and picks 1.
        if (!known.count(data.currentCarId) || !data.unlockedCarIds.count(data.currentCarId)) {
            // The first owned car in table order; with none owned, the starter car, which every launch hands out.
            auto owned = std::find_if(carIds->begin(), carIds->end(),
                                      [&](int id) { return data.unlockedCarIds.count(id) != 0; });
            const int fallback = owned != carIds->end() ? *owned : carIds->front();
            mends.push_back("currentCarId " + std::to_string(data.currentCarId) +
                            (known.count(data.currentCarId) ? " (not owned)" : " (unknown)") + " -> " +
                            std::to_string(fallback));
            data.currentCarId = fallback;
            // Keeps the rule that the current car is owned; it has no effect when the fallback was
            // found among the owned cars.
            data.unlockedCarIds.insert(fallback);
        }

        // Shared by both maps below, so one entry covers them; a car dropped from both is listed
        // twice.
        std::vector<int> droppedCars;
        for (auto it = data.unlockedCarPartsIds.begin(); it != data.unlockedCarPartsIds.end();) {
            if (known.count(it->first)) {
                ++it;
            } else {
                droppedCars.push_back(it->first);
                it = data.unlockedCarPartsIds.erase(it);
            }
        }
        for (auto it = data.carEquippedWheelIdMap.begin(); it != data.carEquippedWheelIdMap.end();) {
            if (known.count(it->first)) {
                ++it;
            } else {
                droppedCars.push_back(it->first);
                it = data.carEquippedWheelIdMap.erase(it);
            }
        }
        if (!droppedCars.empty())
            mends.push_back("parts and wheels of unknown cars dropped (" + IdList(droppedCars) + ")");
    }

    if (wheelIds && !wheelIds->empty()) {
        DropUnknown("unlockedWheelIds", data.unlockedWheelIds, *wheelIds, mends);
        std::vector<int> cars;
        for (auto it = data.carEquippedWheelIdMap.begin(); it != data.carEquippedWheelIdMap.end();) {
            if (wheelIds->count(it->second)) {
                ++it;
            } else {
                // The car is noted, not the wheel, because the message says which cars lost their
                // choice.
                cars.push_back(it->first);
                it = data.carEquippedWheelIdMap.erase(it);
            }
        }
        // Without an entry the car wears its default wheel.
        if (!cars.empty()) mends.push_back("unknown wheels taken off cars (" + IdList(cars) + ")");
    }

    if (partIds && !partIds->empty()) {
        std::vector<int> dropped;
        for (auto it = data.unlockedCarPartsIds.begin(); it != data.unlockedCarPartsIds.end();) {
            auto& parts = it->second;
            // Tells a list emptied here from one that was empty before: with part 99 unknown, a
            // car holding only 99 loses its entry, while a car saved with no parts keeps its empty
            // one.
            const bool hadParts = !parts.empty();
            for (auto p = parts.begin(); p != parts.end();) {
                if (partIds->count(*p)) {
                    ++p;
                } else {
                    dropped.push_back(*p);
                    p = parts.erase(p);
                }
            }
            it = hadParts && parts.empty() ? data.unlockedCarPartsIds.erase(it) : std::next(it);
        }
        if (!dropped.empty()) mends.push_back("unlockedCarPartsIds: unknown ids dropped (" + IdList(dropped) + ")");
    }
    return mends;
}

}  // namespace game
