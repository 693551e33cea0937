#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game::Table {

// Player cars: model, icon, diamond price, parts and wheels on offer, level bonuses, display values.
class CarTable {
public:
    struct Value {
        int Id = 0;
        std::string AssetName;
        std::string Icon;
        int UnlockPrice = 0;
        std::vector<int> AvailablePartsIdList;
        int DefaultWheelId = 0;
        std::vector<int> AvailableWheelIdList;
        int AdditionEngineLevel = 0;
        int AdditionBoostLevel = 0;
        int ShowSpeedValue = 0;
        int ShowBoostValue = 0;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("AssetName", v.AssetName);
            visit("Icon", v.Icon);
            visit("UnlockPrice", v.UnlockPrice);
            visit("AvailablePartsIdList", v.AvailablePartsIdList);
            visit("DefaultWheelId", v.DefaultWheelId);
            visit("AvailableWheelIdList", v.AvailableWheelIdList);
            visit("AdditionEngineLevel", v.AdditionEngineLevel);
            visit("AdditionBoostLevel", v.AdditionBoostLevel);
            visit("ShowSpeedValue", v.ShowSpeedValue);
            visit("ShowBoostValue", v.ShowBoostValue);
        }
    };

    static constexpr std::string_view Name = "CarTable";
    static constexpr std::string_view Key = "Car";
    static constexpr std::string_view MissingIdMessage = "Car表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);
};

}  // namespace game::Table
