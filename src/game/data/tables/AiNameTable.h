#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// Names shown above computer-driven cars.
class AiNameTable {
public:
    struct Value {
        int Id = 0;
        std::string Name;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("Name", v.Name);
        }
    };

    static constexpr std::string_view Name = "AiNameTable";
    static constexpr std::string_view Key = "AiName";
    static constexpr std::string_view MissingIdMessage = "AiName表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);
};

}  // namespace game::Table
