/*
 * Loads the AI names through the shared ParseTable template and finds rows by id in valueDic,
 * throwing when the id is absent.
 */
#include "game/data/tables/AiNameTable.h"

#include <stdexcept>
#include <string>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void AiNameTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<AiNameTable>(bytes);
}

const AiNameTable::Value& AiNameTable::GetValueOrThrErr(int id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, std::to_string(id)));
    return *it->second;
}

}  // namespace game::Table
