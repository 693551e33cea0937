/*
 * Maps analytics event names to tokens, with string ids as keys. GetValueOrThrErr insists on a
 * row, while GetEventToken copes without one.
 */
#include "game/data/tables/ReportEventTokenTable.h"

#include <stdexcept>
#include <string>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void ReportEventTokenTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<ReportEventTokenTable>(bytes);
}

const ReportEventTokenTable::Value& ReportEventTokenTable::GetValueOrThrErr(const std::string& id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, id));
    return *it->second;
}

std::string ReportEventTokenTable::GetEventToken(const std::string& eventName) {
    auto it = valueDic.find(eventName);
    // An event without a row comes back under its own name, so callers get a string and no
    // exception.
    return it != valueDic.end() ? it->second->EventTokenAndroid : eventName;
}

}  // namespace game::Table
