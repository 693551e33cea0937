#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// Torque, top speed and duration under nitrogen, by boost level.
class BoostTable {
public:
    struct Value {
        int Id = 0;
        float TorqueForceInNitrogen = 0.0f;
        float MaxSpeedInNitrogen = 0.0f;
        float NitrogenDuration = 0.0f;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("TorqueForceInNitrogen", v.TorqueForceInNitrogen);
            visit("MaxSpeedInNitrogen", v.MaxSpeedInNitrogen);
            visit("NitrogenDuration", v.NitrogenDuration);
        }
    };

    static constexpr std::string_view Name = "BoostTable";
    static constexpr std::string_view Key = "Boost";
    static constexpr std::string_view MissingIdMessage = "Boost表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);
};

}  // namespace game::Table
