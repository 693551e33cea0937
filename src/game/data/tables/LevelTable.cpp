/*
 * Loads the level rows and lays remembered road overrides over them. Both a parse and a new
 * override end in ApplyRoadOverrides, so the two may come in either order.
 */
#include "game/data/tables/LevelTable.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void LevelTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<LevelTable>(bytes);
    // Parsing brings back the file's own roads, so the overrides must be applied again afterwards.
    ApplyRoadOverrides();
}

void LevelTable::OverrideRoadIdsForTests(int id, std::vector<int> roadIds) {
    if (roadIds.empty())
        roadOverrides.erase(id);
    else
        roadOverrides[id] = std::move(roadIds);
    ApplyRoadOverrides();
}

// Rows are shared and const: an overridden row is replaced by a copy in both the list and the map.
void LevelTable::ApplyRoadOverrides() {
    for (const auto& [id, roads] : roadOverrides) {
        auto it = valueDic.find(id);
        if (it == valueDic.end() || it->second->RoadIdsList == roads) continue;
        auto row = std::make_shared<Value>(*it->second);
        row->RoadIdsList = roads;
        // The list is patched while it->second still holds the old row to compare with; replacing
        // the map entry first would leave the list unchanged.
        for (auto& listed : valueList)
            if (listed == it->second) listed = row;
        it->second = row;
    }
}

const LevelTable::Value& LevelTable::GetValueOrThrErr(int id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, std::to_string(id)));
    return *it->second;
}

}  // namespace game::Table
