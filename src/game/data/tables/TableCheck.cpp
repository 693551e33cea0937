/*
 * Checks the parsed tables against each other and against the entity templates. Problems runs
 * three passes that read the static table contents and add one line per fault to a shared Findings
 * object; Require turns a non-empty result into an exception. The tables must be parsed before
 * either is called, since references are resolved through each table's valueDic.
 */
#include "game/data/tables/TableCheck.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/data/tables/AiCarTable.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/UpgradePriceTable.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/data/tables/WheelTable.h"

namespace game::Table {

namespace {

// Computer-driven cars in one race at most; each takes an AI name by position.
constexpr std::size_t kMostAiCars = 3;

// Looks only at the parsed map, so while T is still empty every id counts as missing.
template <typename T>
bool Has(int id) {
    return T::valueDic.count(id) != 0;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Collects problems with the table, row and field they concern.
class Findings {
public:
    // Only a reference to the callback is kept, so the callable has to outlive this object. In
    // Problems the Findings is a local, which ends before the caller's argument does.
    explicit Findings(const TableCheck::TemplateExists& exists) : templateExists(exists) {}

    // Clearing the row makes findings added before the next Row call concern the whole table;
    // otherwise they would carry the last row of the table checked before.
    void Table(std::string_view name) {
        table = name;
        row.clear();
    }
    // The position counts from 0 and is given beside the id because the two can differ: position 2
    // with id 7 gives " row 2 (Id 7)".
    void Row(std::size_t position, int id) {
        row = " row " + std::to_string(position) + " (Id " + std::to_string(id) + ")";
    }

    // A full line reads like "LevelTable row 2 (Id 7), field AiCarIdsList[0]: no AiCarTable row
    // has id 9". An empty field name drops the field part, which suits findings about the row
    // count.
    void Add(const std::string& field, const std::string& what) {
        std::string line = std::string(table) + row;
        if (!field.empty()) line += ", field " + field;
        lines.push_back(line + ": " + what);
    }

    // `id` must name a row of T.
    template <typename T>
    void Ref(const std::string& field, int id) {
        if (!Has<T>(id)) Add(field, "no " + std::string(T::Name) + " row has id " + std::to_string(id));
    }
    template <typename T>
    void Refs(const std::string& field, const std::vector<int>& ids) {
        // Each element is checked under its own index, so two bad ids in one list give two
        // findings that can be told apart.
        for (std::size_t i = 0; i < ids.size(); ++i)
            Ref<T>(field + "[" + std::to_string(i) + "]", ids[i]);
    }

    // The entity template "<path>" must exist.
    void Template(const std::string& field, const std::string& path) {
        if (!templateExists(path)) Add(field, "no entity template \"" + path + "\"");
    }

    // Catches NaN as well as both infinities; negative numbers and zero pass.
    void Finite(const std::string& field, float value) {
        if (!std::isfinite(value)) Add(field, "not a finite number");
    }

    // Moves the findings out, so it belongs at the end, once all checks have run.
    std::vector<std::string> Take() { return std::move(lines); }

private:
    const TableCheck::TemplateExists& templateExists;
    // A view is enough here, as the names passed in are the tables' static constexpr strings.
    std::string_view table;
    std::string row;
    std::vector<std::string> lines;
};

void CheckLevels(Findings& p) {
    p.Table(LevelTable::Name);
    const auto& rows = LevelTable::valueList;
    // Levels in play run from 1 to the row count minus 1.
    if (rows.size() < 2) p.Add("", std::to_string(rows.size()) + " rows; the levels in play need at least 2");
    // With 5 rows, ids 1 to 4 must exist and id 0 is not asked for. With fewer than 2 rows the
    // loop does not run, so the subtraction in the message cannot wrap below zero.
    for (std::size_t level = 1; level < rows.size(); ++level)
        if (!Has<LevelTable>(static_cast<int>(level)))
            p.Add("Id", "no row for level " + std::to_string(level) + " (levels 1 to " +
                            std::to_string(rows.size() - 1) + " are played)");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& level = *rows[i];
        p.Row(i, level.Id);
        const std::string start = std::to_string(level.StartRoadId);
        // A start road needs two templates under the same id, the road itself and its side; each
        // missing one is reported separately.
        p.Template("StartRoadId", "Road/Start/" + start);
        p.Template("StartRoadId", "Road/Side/" + start);
        for (std::size_t r = 0; r < level.RoadIdsList.size(); ++r) {
            const std::string field = "RoadIdsList[" + std::to_string(r) + "]";
            p.Template(field, "Road/Normal/" + std::to_string(level.RoadIdsList[r]));
            p.Template(field, "Road/Side/" + std::to_string(level.RoadIdsList[r]));
        }
        for (std::size_t k = 0; k < level.AiOffsetDistanceToPlayerList.size(); ++k)
            p.Finite("AiOffsetDistanceToPlayerList[" + std::to_string(k) + "]", level.AiOffsetDistanceToPlayerList[k]);
        p.Refs<AiCarTable>("AiCarIdsList", level.AiCarIdsList);
        // The base line is used as a BoostTable id here, so it must name a row there.
        p.Ref<BoostTable>("BoostLevelBaseLine", level.BoostLevelBaseLine);
        p.Finite("TimeAttackLevelSeconds", level.TimeAttackLevelSeconds);
        // Level 1 and time attacks are driven alone; every other level draws its opponents from these lists.
        if (level.Id != 1 && !level.TimeAttackLevel) {
            if (level.AiCarIdsList.empty()) p.Add("AiCarIdsList", "empty, but the level has opponents");
            if (level.AiOffsetDistanceToPlayerList.empty())
                p.Add("AiOffsetDistanceToPlayerList", "empty, but the level has opponents");
        }
    }
}

void CheckCars(Findings& p) {
    p.Table(CarTable::Name);
    // Position 0 is the starter car, position 1 the car the first-purchase guide sells.
    if (CarTable::valueList.size() < 2)
        p.Add("", std::to_string(CarTable::valueList.size()) + " rows; the starter car and the guide's need 2");
    for (std::size_t i = 0; i < CarTable::valueList.size(); ++i) {
        const auto& car = *CarTable::valueList[i];
        p.Row(i, car.Id);
        p.Template("AssetName", "Car/" + car.AssetName);
        p.Refs<CarPartsTable>("AvailablePartsIdList", car.AvailablePartsIdList);
        p.Ref<WheelTable>("DefaultWheelId", car.DefaultWheelId);
        p.Refs<WheelTable>("AvailableWheelIdList", car.AvailableWheelIdList);
    }

    p.Table(WheelTable::Name);
    for (std::size_t i = 0; i < WheelTable::valueList.size(); ++i) {
        const auto& wheel = *WheelTable::valueList[i];
        p.Row(i, wheel.Id);
        p.Template("EntityName", "Wheel/" + wheel.EntityName);
    }

    p.Table(AiCarTable::Name);
    for (std::size_t i = 0; i < AiCarTable::valueList.size(); ++i) {
        const auto& build = *AiCarTable::valueList[i];
        p.Row(i, build.Id);
        p.Refs<CarPartsTable>("PartIdList", build.PartIdList);
        p.Ref<WheelTable>("WheelId", build.WheelId);
        auto car = CarTable::valueDic.find(build.CarId);
        // Without the car row there is no offer to compare with. Ref records the missing car, and
        // the loop goes on to the next build.
        if (car == CarTable::valueDic.end()) {
            p.Ref<CarTable>("CarId", build.CarId);
            continue;
        }
        // An opponent is built from what its car offers.
        const auto& offer = *car->second;
        // A wheel absent from WheelTable was already reported by Ref above, so Has keeps it from
        // being reported twice. With default wheel 1 and available wheels 2 and 3, a build may use
        // 1, 2 or 3; an existing wheel 4 is a finding.
        if (Has<WheelTable>(build.WheelId) && build.WheelId != offer.DefaultWheelId &&
            !Contains(offer.AvailableWheelIdList, build.WheelId))
            p.Add("WheelId",
                  "car " + std::to_string(build.CarId) + " offers no wheel " + std::to_string(build.WheelId));
        // Parts have no default to fall back on, so each known part must be in the car's own list.
        for (std::size_t k = 0; k < build.PartIdList.size(); ++k)
            if (Has<CarPartsTable>(build.PartIdList[k]) && !Contains(offer.AvailablePartsIdList, build.PartIdList[k]))
                p.Add("PartIdList[" + std::to_string(k) + "]",
                      "car " + std::to_string(build.CarId) + " offers no part " + std::to_string(build.PartIdList[k]));
    }

    p.Table(VipCarRewardTable::Name);
    for (std::size_t i = 0; i < VipCarRewardTable::valueList.size(); ++i) {
        const auto& reward = *VipCarRewardTable::valueList[i];
        p.Row(i, reward.Id);
        p.Ref<CarTable>("RewardCarId", reward.RewardCarId);
    }
}

// Covers the tables where the number of rows matters, because they are read by position or by a
// running id.
void CheckByPosition(Findings& p) {
    p.Table(AiNameTable::Name);
    if (AiNameTable::valueList.size() < kMostAiCars)
        p.Add("", std::to_string(AiNameTable::valueList.size()) + " rows; a race names up to " +
                      std::to_string(kMostAiCars) + " opponents");

    p.Table(UpgradePriceTable::Name);
    if (UpgradePriceTable::valueList.empty()) p.Add("", "no rows; every upgrade step is priced from them");

    // The player's boost level is clamped to the row count minus 1 and looked up by id.
    p.Table(BoostTable::Name);
    if (BoostTable::valueList.empty()) p.Add("", "no rows; every car's boost is looked up in them");
    // Unlike levels, boost ids start at 0: 4 rows need ids 0 to 3, so rows numbered 1 to 4 give a
    // finding for 0. An empty table skips the loop and keeps only the finding above.
    for (std::size_t id = 0; id < BoostTable::valueList.size(); ++id)
        if (!Has<BoostTable>(static_cast<int>(id)))
            p.Add("Id", "no row for boost level " + std::to_string(id) + " (ids 0 to " +
                            std::to_string(BoostTable::valueList.size() - 1) + " are looked up)");
    for (std::size_t i = 0; i < BoostTable::valueList.size(); ++i) {
        const auto& boost = *BoostTable::valueList[i];
        p.Row(i, boost.Id);
        p.Finite("TorqueForceInNitrogen", boost.TorqueForceInNitrogen);
        p.Finite("MaxSpeedInNitrogen", boost.MaxSpeedInNitrogen);
        p.Finite("NitrogenDuration", boost.NitrogenDuration);
    }
}

}  // namespace

// The order of the passes is the order of the findings, so a level problem comes before one found
// in the cars.
std::vector<std::string> TableCheck::Problems(const TemplateExists& templateExists) {
    Findings problems(templateExists);
    CheckLevels(problems);
    CheckCars(problems);
    CheckByPosition(problems);
    return problems.Take();
}

void TableCheck::Require(const TemplateExists& templateExists) {
    const std::vector<std::string> problems = Problems(templateExists);
    if (problems.empty()) return;
    std::string message = problems.front();
    // Only the first finding is spelled out; with 4 problems the message ends in " (and 3 more)".
    // Call Problems to get the full list.
    if (problems.size() > 1) message += " (and " + std::to_string(problems.size() - 1) + " more)";
    throw TableContentError(message);
}

}  // namespace game::Table
