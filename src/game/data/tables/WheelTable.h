#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// Wheel models: entity, icon, diamond price, level bonuses.
class WheelTable {
public:
    struct Value {
        int Id = 0;
        std::string EntityName;
        std::string Icon;
        int Price = 0;
        int AdditionEngineLevel = 0;
        int AdditionBoostLevel = 0;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("EntityName", v.EntityName);
            visit("Icon", v.Icon);
            visit("Price", v.Price);
            visit("AdditionEngineLevel", v.AdditionEngineLevel);
            visit("AdditionBoostLevel", v.AdditionBoostLevel);
        }
    };

    static constexpr std::string_view Name = "WheelTable";
    static constexpr std::string_view Key = "Wheel";
    static constexpr std::string_view MissingIdMessage = "Wheel表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);
};

}  // namespace game::Table
