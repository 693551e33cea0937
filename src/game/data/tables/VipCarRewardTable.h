#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game::Table {

// Cars handed out by the daily reward, in row order.
class VipCarRewardTable {
public:
    struct Value {
        int Id = 0;
        int RewardCarId = 0;

        // The fields in file order; the parser, the encoder and the table compiler walk this list.
        template <typename Self, typename Visit>
        static void Fields(Self& v, Visit&& visit) {
            visit("Id", v.Id);
            visit("RewardCarId", v.RewardCarId);
        }
    };

    static constexpr std::string_view Name = "VipCarRewardTable";
    static constexpr std::string_view Key = "VipCarReward";
    static constexpr std::string_view MissingIdMessage = "VipCarReward表没有id {0},请检查";

    static inline std::vector<std::shared_ptr<const Value>> valueList;
    static inline std::unordered_map<int, std::shared_ptr<const Value>> valueDic;

    // Replaces the content with the rows of a table file; throws TableFormatError on malformed bytes.
    static void Parse(std::span<const std::uint8_t> bytes);
    // The row with this id; throws std::runtime_error with MissingIdMessage when there is none.
    static const Value& GetValueOrThrErr(int id);

    // True when some row rewards this car. The set of reward cars is taken from the rows present at the first
    // call and kept for the rest of the run.
    static bool IsVipCar(int carId);
    // Forgets that set, so the next IsVipCar reads the rows again (tests that parse several tables).
    static void ResetVipCarIdsForTests() { vipCarIds.reset(); }

private:
    static inline std::optional<std::unordered_set<int>> vipCarIds;
};

}  // namespace game::Table
