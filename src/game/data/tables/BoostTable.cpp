/*
 * Fills the boost rows through the shared table parser and serves them by id.
 */
#include "game/data/tables/BoostTable.h"

#include <stdexcept>
#include <string>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void BoostTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<BoostTable>(bytes);
}

const BoostTable::Value& BoostTable::GetValueOrThrErr(int id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, std::to_string(id)));
    // The reference is good only while a shared_ptr still holds the row.
    return *it->second;
}

}  // namespace game::Table
