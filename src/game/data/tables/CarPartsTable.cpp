/*
 * Parses the car parts rows with the shared table template and looks them up by id. An unknown id
 * ends in an exception, not a null.
 */
#include "game/data/tables/CarPartsTable.h"

#include <stdexcept>
#include <string>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void CarPartsTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<CarPartsTable>(bytes);
}

const CarPartsTable::Value& CarPartsTable::GetValueOrThrErr(int id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, std::to_string(id)));
    return *it->second;
}

}  // namespace game::Table
