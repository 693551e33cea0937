#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// Opponent builds: a car with its mounted parts and wheel.
class AiCarTable {
public:
    struct Value {
        int Id = 0;
        int CarId = 0;
        std::vector<int> PartIdList;
        int WheelId = 0;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("CarId", v.CarId);
            visit("PartIdList", v.PartIdList);
            visit("WheelId", v.WheelId);
        }
    };

    static constexpr std::string_view Name = "AiCarTable";
    static constexpr std::string_view Key = "AiCar";
    static constexpr std::string_view MissingIdMessage = "AiCar表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);
};

}  // namespace game::Table
