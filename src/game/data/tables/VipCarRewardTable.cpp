/*
 * Parses the reward rows through the shared table codec and answers lookups by row id or by
 * rewarded car.
 */
#include "game/data/tables/VipCarRewardTable.h"

#include <stdexcept>
#include <string>

#include "game/data/tables/TableCodec.h"

namespace game::Table {

void VipCarRewardTable::Parse(std::span<const std::uint8_t> bytes) {
    ParseTable<VipCarRewardTable>(bytes);
}

// The reference points into a row owned by the table; Parse drops the table's rows, so do not keep
// it across a reload.
const VipCarRewardTable::Value& VipCarRewardTable::GetValueOrThrErr(int id) {
    auto it = valueDic.find(id);
    if (it == valueDic.end()) throw std::runtime_error(FormatMissingId(MissingIdMessage, std::to_string(id)));
    return *it->second;
}

bool VipCarRewardTable::IsVipCar(int carId) {
    if (!vipCarIds) {
        vipCarIds.emplace();
        for (const auto& row : valueList)
            vipCarIds->insert(row->RewardCarId);
    }
    return vipCarIds->count(carId) != 0;
}

}  // namespace game::Table
