#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// Second attribution service tokens by analytics event name.
class ReportEventTokenTable {
public:
    struct Value {
        std::string Id;
        std::string EventTokenAndroid;
        std::string EventTokenIOS;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("EventTokenAndroid", v.EventTokenAndroid);
            visit("EventTokenIOS", v.EventTokenIOS);
        }
    };

    static constexpr std::string_view Name = "ReportEventTokenTable";
    static constexpr std::string_view Key = "ReportEventToken";
    static constexpr std::string_view MissingIdMessage = "ReportEventToken表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<std::string, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(const std::string& id);

    // The Android token of the event when the table has a row for it, otherwise the event name itself.
    static std::string GetEventToken(const std::string& eventName);
};

}  // namespace game::Table
