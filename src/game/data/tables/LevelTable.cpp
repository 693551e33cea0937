#include "game/data/tables/LevelTable.h"

#include <stdexcept>
#include <string>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void LevelTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<LevelTable>(bytes);
}

const LevelTable::Value& LevelTable::GetValueOrThrErr(int id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, std::to_string(id)));
    return *it->second;
}

}  // namespace game::Table
