#pragma once

#include <nlohmann/json.hpp>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/data/PersistenceData.h"

namespace game {

// A save whose JSON does not describe a progress record (a member of the wrong type, a bad map key).
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON form of the progress record: one member per field in field order; sets as arrays, maps as objects
// keyed by the decimal id.
class PersistenceDataJson {
public:
    // A non-finite number is written as the member's default.
    static nlohmann::ordered_json ToJson(const PersistenceData& data);
    // The bytes of ToJson(data).dump(2), into a buffer the caller reuses (no allocation once it has grown).
    static void WriteText(const PersistenceData& data, std::vector<std::uint8_t>& out);
    // Members missing from the JSON, or null, keep their defaults; members the record lacks are ignored. A member
    // of the wrong type throws SaveFormatError.
    static PersistenceData FromJson(const nlohmann::json& json);
};

}  // namespace game
